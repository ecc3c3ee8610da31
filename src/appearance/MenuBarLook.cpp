/*
 * Draws the menu bar and its popup menus in the design layout's dark and light colours, swapped
 * for the highlighted item, with all text in the resource font "LCDFont" at 16. Item widths and
 * popup row sizes are measured with that same font, so the sizes the framework asks for match what
 * the draw methods paint.
 */
#include "MenuBarLook.h"

#include "DesignLayout.h"
#include "ResourceLoader.h"

namespace
{
const juce::Colour dark { DesignLayout::Colours::dark };
const juce::Colour light { DesignLayout::Colours::light };

juce::Font menuFont()
{
    return getResourceFont ("LCDFont", 16.0f);
}
} // namespace

MenuBarLook::MenuBarLook()
{
    setColour (juce::PopupMenu::backgroundColourId, light);
    setColour (juce::PopupMenu::textColourId, dark);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, dark);
    setColour (juce::PopupMenu::highlightedTextColourId, light);
}

void MenuBarLook::drawMenuBarBackground (juce::Graphics& g, int width, int height, bool, juce::MenuBarComponent&)
{
    g.fillAll (dark);
    g.setColour (light.withAlpha (0.35f));
    // A light line at 35% alpha on the bar's bottom pixel row separates the bar from the window
    // below.
    g.fillRect (0, height - 1, width, 1);
}

void MenuBarLook::drawMenuBarItem (juce::Graphics& g, int width, int height, int, const juce::String& itemText, bool isMouseOverItem, bool isMenuOpen, bool, juce::MenuBarComponent&)
{
    const auto highlighted = isMenuOpen || isMouseOverItem;

    if (highlighted)
    {
        g.setColour (light);
        // The fill stops one pixel above the bottom, so the separator line from
        // drawMenuBarBackground stays visible under an open menu.
        g.fillRect (0, 0, width, height - 1);
    }

    g.setColour (highlighted ? dark : light);
    g.setFont (menuFont());
    g.drawFittedText (itemText, 0, 0, width, height, juce::Justification::centred, 1);
}

juce::Font MenuBarLook::getMenuBarFont (juce::MenuBarComponent&, int, const juce::String&)
{
    return menuFont();
}

int MenuBarLook::getMenuBarItemWidth (juce::MenuBarComponent&, int, const juce::String& itemText)
{
    // Adds 24 pixels to the text width; drawMenuBarItem centres the text, so a 40-pixel name gets
    // a 64-pixel item with 12 on each side.
    return menuFont().getStringWidth (itemText) + 24;
}

void MenuBarLook::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (light);
    g.setColour (dark);
    g.drawRect (0, 0, width, height, 1);
}

void MenuBarLook::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool isActive, bool isHighlighted, bool isTicked, bool, const juce::String& text, const juce::String& shortcutKeyText, const juce::Drawable*, const juce::Colour*)
{
    if (isSeparator)
    {
        g.setColour (dark.withAlpha (0.5f));
        // A one-pixel line, 16 pixels narrower than the row and centred in it.
        g.fillRect (area.reduced (8, 0).withSizeKeepingCentre (area.getWidth() - 16, 1));
        return;
    }

    auto r = area.reduced (2, 1);

    if (isHighlighted && isActive)
    {
        g.setColour (dark);
        g.fillRect (r);
    }

    // Inactive items are drawn at 40% alpha, and only active items get the inverted highlight, so
    // an inactive item under the mouse keeps dark text.
    g.setColour ((isHighlighted && isActive ? light : dark).withMultipliedAlpha (isActive ? 1.0f : 0.4f));
    g.setFont (menuFont());
    auto textArea = r.reduced (10, 0);

    // A command that is on (Compare) is marked before its name.
    if (isTicked)
        g.fillEllipse (textArea.removeFromLeft (14).toFloat().withSizeKeepingCentre (6.0f, 6.0f));

    // The shortcut at the right, as desktops show it.
    if (shortcutKeyText.isNotEmpty())
    {
        g.setFont (menuFont().withHeight (menuFont().getHeight() * 0.85f));
        // "ctrl + shift + Z" reads "Ctrl+Shift+Z", as desktops print it.
        auto keys = shortcutKeyText.replace (" + ", "+");

        for (auto* word : { "ctrl", "shift", "alt", "cmd" })
            keys = keys.replace (word, juce::String (word).substring (0, 1).toUpperCase() + juce::String (word).substring (1));

        g.drawText (keys, textArea, juce::Justification::centredRight, true);
        g.setFont (menuFont());
    }

    g.drawFittedText (text, textArea, juce::Justification::centredLeft, 1);
}

juce::Font MenuBarLook::getPopupMenuFont()
{
    return menuFont();
}

void MenuBarLook::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int, int& idealWidth, int& idealHeight)
{
    if (isSeparator)
    {
        idealWidth = 50;
        idealHeight = 9;
        return;
    }

    // The text measured here holds the shortcut too; a tick mark may come first.
    idealHeight = 26;
    // 44 pixels of padding plus 14 for the tick column that drawPopupMenuItem takes off the left,
    // so text 100 pixels wide gives a 158-pixel row.
    idealWidth = menuFont().getStringWidth (text) + 44 + 14;
}
