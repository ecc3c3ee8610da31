#pragma once

#include "session/EditorSession.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The parameter controls of one panel, bound to the session: each control
    is set up as the parameter table says, hands the user's moves to the
    session and shows the session's value. A knob dragged with the mouse
    makes one step of the history, from the press to the release; its
    wheel, keys and double click move it as single moves.
*/
class ParameterPanel final : private juce::Slider::Listener,
                             private juce::ComboBox::Listener,
                             private EditorSession::Listener
{
public:
    explicit ParameterPanel (EditorSession& session);
    ~ParameterPanel() override;

    /** Whether a knob's tooltip reads its value, or the panel shows the value elsewhere. */
    enum class Tooltip
    {
        value,
        none
    };

    /** A rotary knob on the parent, over its parameter's range, at its
        default, returning to its double-click value.
    */
    void addKnob (juce::Slider& knob, juce::Component& parent, Tooltip tooltip = Tooltip::value);

    /** An LCD-style list on the parent that shows a value as its text. Only
        the first choices texts are items the user can choose (all of them
        when choices is negative); a value past them shows its text with no
        item selected (the effect's "PRESET").
    */
    void addList (juce::ComboBox& list, juce::Component& parent, const juce::StringArray& texts, int choices = -1);

    /** Shows the session's values of those of its controls that changed;
        true when any did.
    */
    bool show (const CurrentSound::Changes& changes);

    /** From now on, whenever the session loads or changes the sound, the
        panel's owner shows it: showSound hears which controls changed.
    */
    void followSound (std::function<void (const CurrentSound::Changes&)> showSound);

private:
    struct Binding
    {
        juce::Component* control;
        const ParameterTable::Parameter* parameter;
        size_t index; // in the parameter table, as changes count
        bool valueTooltip;
        juce::StringArray texts; // lists only
    };

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void comboBoxChanged (juce::ComboBox*) override;

    // EditorSession::Listener
    void presetLoaded (juce::NotificationType) override { showSound (CurrentSound::all()); }
    void soundChanged (const CurrentSound::Changes& changes) override { showSound (changes); }

    const Binding& bind (juce::Component& control, Tooltip tooltip, const juce::StringArray& texts);
    const Binding* bindingOf (const juce::Component* control) const;
    void showValue (const Binding& binding, int value);

    EditorSession& session;
    std::vector<Binding> bindings;
    juce::Slider* draggedKnob = nullptr;
    std::function<void (const CurrentSound::Changes&)> showSound;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterPanel)
};
