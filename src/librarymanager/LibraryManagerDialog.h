#pragma once

#include "LibraryManagerComponent.h"
#include "dialogs/KeyboardKeeper.h"
#include "dialogs/MessageBoxLook.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The modal window around the library manager. */
class LibraryManagerDialog final : public juce::DialogWindow
{
public:
    LibraryManagerDialog (EditorSession& session, juce::Component* over);
    ~LibraryManagerDialog() override;

    /** Opens the manager modally over a component; it deletes itself when closed. */
    static void open (EditorSession& session, juce::Component* over);

    void closeButtonPressed() override;

    /** Escape closes it from wherever the keyboard is in it. */
    bool keyPressed (const juce::KeyPress& key) override;

    /** Repainted whole once it is in front again: without a compositing
        window manager a closed box could stay painted over it.
    */
    void activeWindowStatusChanged() override;

    LibraryManagerComponent& getManager() noexcept { return manager; }

private:
    MessageBoxLook look; // the title bar's
    LibraryManagerComponent manager;
    std::unique_ptr<KeyboardKeeper> keeper;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryManagerDialog)
};
