/*
 * Builds the accessibility handlers and titles that the editor's windows give screen readers.
 * describe and makeGroup set a component's own title, description and help text. handlerFor turns
 * a Reading into a handler whose title, help, state, value and press action each come from the
 * Reading's function where one is set, otherwise from the framework's default. readOut builds on
 * handlerFor to make static text.
 */
#include "Accessible.h"

namespace Accessible
{
void describe (juce::Component& control, const juce::String& title, const juce::String& description)
{
    control.setTitle (title);
    control.setDescription (description);
    control.setHelpText (description);
}

namespace
{
class TextValue final : public juce::AccessibilityTextValueInterface
{
public:
    explicit TextValue (std::function<juce::String()> readValue)
        : read (std::move (readValue))
    {
    }

    // The value can be read but not set, so input from a screen reader is ignored.
    bool isReadOnly() const override { return true; }
    juce::String getCurrentValueAsString() const override { return read(); }
    void setValueAsString (const juce::String&) override {}

private:
    std::function<juce::String()> read;
};

juce::AccessibilityActions actionsOf (const Reading& reading)
{
    juce::AccessibilityActions actions;

    // With no press function the handler offers no actions at all.
    if (reading.press != nullptr)
        actions.addAction (juce::AccessibilityActionType::press, reading.press);

    return actions;
}

juce::AccessibilityHandler::Interfaces interfacesOf (const Reading& reading)
{
    // Without a value function the handler has no value interface, and only its title and help are
    // read.
    if (reading.value != nullptr)
        return { std::make_unique<TextValue> (reading.value) };

    return {};
}

class ReadingHandler final : public juce::AccessibilityHandler
{
public:
    // The actions and interfaces are built from r before r is moved into the member, because the
    // base class is initialised first.
    ReadingHandler (juce::Component& c, Reading r)
        : juce::AccessibilityHandler (c, r.role, actionsOf (r), interfacesOf (r))
        , reading (std::move (r))
    {
    }

    juce::String getTitle() const override { return reading.title != nullptr ? reading.title() : juce::AccessibilityHandler::getTitle(); }
    juce::String getHelp() const override { return reading.help != nullptr ? reading.help() : juce::AccessibilityHandler::getHelp(); }

    juce::AccessibleState getCurrentState() const override
    {
        const auto state = juce::AccessibilityHandler::getCurrentState();
        // The state function gets the framework's state and adjusts it, rather than building one
        // from nothing.
        return reading.state != nullptr ? reading.state (state) : state;
    }

private:
    Reading reading;
};
} // namespace

std::unique_ptr<juce::AccessibilityHandler> handlerFor (juce::Component& component, Reading reading)
{
    return std::make_unique<ReadingHandler> (component, std::move (reading));
}

std::unique_ptr<juce::AccessibilityHandler> readOut (juce::Component& component, std::function<juce::String()> text)
{
    Reading reading;
    reading.role = juce::AccessibilityRole::staticText;
    reading.title = text;
    // The text function is called on each state query, so a read-out is skipped whenever it
    // currently shows an empty text.
    reading.state = [text] (juce::AccessibleState state)
    { return text().isEmpty() ? state.withIgnored() : state; };
    return handlerFor (component, std::move (reading));
}

void describeList (juce::ListBox& list, const juce::String& title, const juce::String& description)
{
    describe (list, title, description);
    // Both bars share one title, e.g. "Presets scroll bar" for a list titled "Presets".
    list.getVerticalScrollBar().setTitle (title + " scroll bar");
    list.getHorizontalScrollBar().setTitle (title + " scroll bar");
}

void makeGroup (juce::Component& panel, const juce::String& title, const juce::String& description)
{
    panel.setFocusContainerType (juce::Component::FocusContainerType::focusContainer);
    describe (panel, title, description);
}
} // namespace Accessible
