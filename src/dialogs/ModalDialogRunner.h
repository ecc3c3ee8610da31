#pragma once

#include "MessageBoxLook.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

/** Shows a panel in a modal dialog window and reports the result it closed
    with. Nothing blocks: the window is modal to the user, and the call
    returns at once. Tests script the result.
*/
class ModalDialogRunner
{
public:
    virtual ~ModalDialogRunner() = default;

    /** Shows the panel, which the window owns until it closes; onClosed then
        gets the result the panel ended the modal state with (0 for the close
        button or Escape).
    */
    virtual void show (std::unique_ptr<juce::Component> content, const juce::String& title, juce::Component* centreAround, std::function<void (int)> onClosed) = 0;
};

/** The framework's dialog window: background 0xff101010, Escape closes it,
    fixed size, its own title bar.
*/
class DialogWindowRunner final : public ModalDialogRunner
{
public:
    DialogWindowRunner() = default;

    void show (std::unique_ptr<juce::Component> content, const juce::String& title, juce::Component* centreAround, std::function<void (int)> onClosed) override;

    /** Ends the modal state of the dialog window holding this panel; false
        when the panel is in none.
    */
    static bool closeDialogHolding (juce::Component& content, int result);

private:
    // Shared with every open window, which may outlive the runner at shutdown.
    std::shared_ptr<MessageBoxLook> look = std::make_shared<MessageBoxLook>();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DialogWindowRunner)
};
