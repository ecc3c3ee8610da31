#pragma once

#include "DesignLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** How the windows read to a screen reader, through the framework's
    accessibility tree: every control has a title (its caption as the window
    shows it), a description (its tooltip where it has one), a role and, where
    it holds one, its value as the editor words it.

    The framework reads most controls well once they have a title; the few it
    would read wrongly (a list box titled by its chosen item, a label by its
    text, an image button that runs its command only for the mouse) make their
    handler with handlerFor.
*/
namespace Accessible
{
/** Gives a control its title and description; the description is its help
    text too (read as a hint where the platform has one).
*/
void describe (juce::Component& control, const juce::String& title, const juce::String& description = {});

/** Titles every child of parent whose name has a caption in the table
    ("FILTER TYPE" for "Filter Type"), leaving those without one as they are.
*/
template <size_t N>
void titleChildren (juce::Component& parent, const DesignLayout::Items<N>& items)
{
    for (auto* child : parent.getChildren())
        for (const auto& item : items)
            if (item.caption != nullptr && child->getName() == item.name)
                child->setTitle (juce::String (item.caption).trim());
}

/** What a handler made by handlerFor reads. Empty functions read the
    component's own: its title, no value, no action, its help text, the
    framework's state.
*/
struct Reading
{
    juce::AccessibilityRole role = juce::AccessibilityRole::unspecified;
    std::function<juce::String()> title;
    std::function<juce::String()> value; // read-only, as the window shows it
    std::function<void()> press;
    std::function<juce::String()> help;
    std::function<juce::AccessibleState (juce::AccessibleState)> state;
};

/** A handler that reads a component as said. */
std::unique_ptr<juce::AccessibilityHandler> handlerFor (juce::Component& component, Reading reading);

/** A read-out (a status line, a state above a display): static text titled
    by what it shows, passed by while it shows nothing.
*/
std::unique_ptr<juce::AccessibilityHandler> readOut (juce::Component& component, std::function<juce::String()> text);

/** A label read as static text: what it shows, passed by while it shows nothing. */
class ReadOutLabel final : public juce::Label
{
public:
    using juce::Label::Label;

    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        return readOut (*this, [this]
                        { return getText(); });
    }
};

/** A list's title and description, and its scroll bars named after it. */
void describeList (juce::ListBox& list, const juce::String& title, const juce::String& description = {});

/** A panel a screen reader enters as one group, titled: its children are
    read as its own, in their Tab order. (The keyboard's Tab order is not
    changed: it goes on across the panel's edges.)
*/
void makeGroup (juce::Component& panel, const juce::String& title, const juce::String& description = {});
} // namespace Accessible
