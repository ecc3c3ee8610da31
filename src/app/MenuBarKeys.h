#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>

/** The desktop's keys to the menu bar: F10 and Alt pressed and released
    alone open the first menu, Alt and a menu's first letter open that menu.
    Left and Right then move between the menus, as a click-opened menu does.
*/
class MenuBarKeys final : public juce::KeyListener
{
public:
    /** Opens the menu at that index of the bar. */
    using OpenMenu = std::function<void (int index)>;

    MenuBarKeys (juce::StringArray menuNames, OpenMenu openMenu);

    /** The menu a key opens, if it opens one. */
    std::optional<int> menuFor (const juce::KeyPress& key) const;

    /** Told every change of the modifier keys: Alt released with no key
        pressed since it went down opens the first menu.
    */
    void modifiersChanged (const juce::ModifierKeys& mods);

    bool keyPressed (const juce::KeyPress& key, juce::Component*) override;

private:
    juce::StringArray names;
    OpenMenu open;
    bool altAlone = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuBarKeys)
};
