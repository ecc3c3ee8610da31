#pragma once

#include "appearance/DesignContext.h"
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The library manager's "FIND PRESET" field, on an LCD panel of the
    manager's background like the lists: Escape clears its text, and with
    nothing to clear asks the manager to close.
*/
class FindPresetField final : public juce::TextEditor
{
public:
    /** look: the lists' look, which draws the field in its own colours (the
        dialog's would fill it); it outlives the field.
    */
    FindPresetField (const DesignContext& design, juce::LookAndFeel& look);
    ~FindPresetField() override;

    /** Escape pressed with no text to clear. */
    std::function<void()> onEscapeWithNothingToClear;

private:
    struct EscapeKeys final : juce::KeyListener
    {
        explicit EscapeKeys (FindPresetField& f)
            : field (f)
        {
        }
        bool keyPressed (const juce::KeyPress& key, juce::Component*) override;
        FindPresetField& field;
    };

    EscapeKeys escapeKeys { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FindPresetField)
};
