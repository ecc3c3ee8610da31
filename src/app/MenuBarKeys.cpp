/*
 * Turns keys into the index of a menu to open. keyPressed asks menuFor, which maps a bare F10 to
 * the first menu and Alt with a letter to the menu starting with it. modifiersChanged tracks Alt
 * held alone and opens the first menu on its release. Any key press clears that state, so Alt used
 * within a shortcut opens nothing.
 */
#include "MenuBarKeys.h"

MenuBarKeys::MenuBarKeys (juce::StringArray menuNames, OpenMenu openMenu)
    : names (std::move (menuNames))
    , open (std::move (openMenu))
{
}

std::optional<int> MenuBarKeys::menuFor (const juce::KeyPress& key) const
{
    const auto mods = key.getModifiers();

    if (key.isKeyCode (juce::KeyPress::F10Key) && ! mods.isAnyModifierKeyDown())
        return 0;

    // Alt with Command or Shift is left to other shortcuts.
    if (! mods.isAltDown() || mods.isCommandDown() || mods.isShiftDown())
        return std::nullopt;

    const auto letter = juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) key.getKeyCode());

    // Names are tried in bar order, so the earlier of two menus with the same first letter wins:
    // Alt+V with File, Edit, View gives 2.
    for (int i = 0; i < names.size(); ++i)
        if (juce::CharacterFunctions::toUpperCase (names[i][0]) == letter)
            return i;

    return std::nullopt;
}

void MenuBarKeys::modifiersChanged (const juce::ModifierKeys& mods)
{
    const auto onlyAlt = mods.isAltDown() && ! mods.isCommandDown() && ! mods.isShiftDown() && ! mods.isAnyMouseButtonDown();

    if (onlyAlt)
    {
        altAlone = true;
        return;
    }

    // Released with nothing else in between: the first menu.
    const auto tapped = altAlone && ! mods.isAnyModifierKeyDown() && ! mods.isAnyMouseButtonDown();
    // Cleared on any other change: Alt, then Shift, then release opens nothing.
    altAlone = false;

    if (tapped && open != nullptr)
        open (0);
}

bool MenuBarKeys::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    altAlone = false;

    if (const auto menu = menuFor (key); menu.has_value() && open != nullptr)
    {
        open (*menu);
        return true;
    }

    return false;
}
