/*
 * Checks which menu each key opens, and that Alt pressed and released alone opens the first menu.
 */
#include "app/MenuBarKeys.h"

#include <gtest/gtest.h>

TEST (MenuBarKeys, F10AltAloneAndAltWithAMenusLetterOpenIt)
{
    juce::Array<int> opened;
    MenuBarKeys keys ({ "Menu", "Edit", "Help" }, [&opened] (int index)
                      { opened.add (index); });

    const auto alt = juce::ModifierKeys::altModifier;
    const struct
    {
        juce::KeyPress key;
        std::optional<int> menu;
    } cases[] = {
        { juce::KeyPress (juce::KeyPress::F10Key), 0 },
        { juce::KeyPress ('m', alt, 0), 0 },
        { juce::KeyPress ('E', alt, 0), 1 },
        { juce::KeyPress ('h', alt, 0), 2 },
        { juce::KeyPress ('x', alt, 0), std::nullopt },
        { juce::KeyPress ('m'), std::nullopt },
        { juce::KeyPress (juce::KeyPress::F10Key, juce::ModifierKeys::shiftModifier, 0), std::nullopt },
    };

    // F10, or Alt with a menu's first letter in either case, gives that menu's index; a letter no
    // menu starts with, a bare letter, or Shift+F10 gives none.
    for (const auto& c : cases)
        EXPECT_EQ (keys.menuFor (c.key), c.menu) << c.key.getTextDescription();

    // Alt pressed and released alone opens the first menu; Alt used with a
    // key, or with the mouse, opens nothing of itself.
    keys.modifiersChanged (juce::ModifierKeys (alt));
    keys.modifiersChanged ({});
    EXPECT_EQ (opened, juce::Array<int> ({ 0 }));

    keys.modifiersChanged (juce::ModifierKeys (alt));
    keys.keyPressed (juce::KeyPress ('h', alt, 0), nullptr);
    // Alt+H opened menu 2; releasing Alt afterwards adds nothing, because Alt was used with a key.
    keys.modifiersChanged ({});
    EXPECT_EQ (opened, juce::Array<int> ({ 0, 2 }));

    keys.modifiersChanged (juce::ModifierKeys (alt));
    // A mouse button pressed while Alt is held counts as a use of Alt, so the release opens
    // nothing.
    keys.modifiersChanged (juce::ModifierKeys (alt | juce::ModifierKeys::leftButtonModifier));
    keys.modifiersChanged ({});
    EXPECT_EQ (opened, juce::Array<int> ({ 0, 2 }));
}
