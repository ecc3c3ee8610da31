#pragma once

#include "CommandButton.h"
#include "ConnectionStatus.h"
#include "ParameterPanel.h"
#include "appearance/Accessible.h"
#include "appearance/DesignPanel.h"
#include "appearance/VandoriumLookAndFeel.h"
#include "session/EditorSession.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The top left of the main window: the preset's name display and volume,
    the preset commands, the library manager and "Sync" buttons with the
    sync progress, and the two logos. It covers the rectangle around its
    controls and is transparent elsewhere. It shows the session's sound, its
    state, Sync and the connection as they change.
*/
class HeaderComponent final : public DesignPanel,
                              private EditorSession::Listener,
                              private juce::Label::Listener,
                              private juce::Timer
{
public:
    /** The buttons and logos run the window's commands. */
    HeaderComponent (EditorSession& session, const DesignContext& design, VandoriumLookAndFeel& bigKnobLook, juce::ApplicationCommandManager& commands);
    ~HeaderComponent() override;

    /** Shows the sound's name, and its volume when that changed. */
    void showSound (const CurrentSound::Changes& changes);

    /** The Sync button unless a run lasts, the progress ring while it does, and
        the connection line.
    */
    void showSyncState (DeviceLink::SyncState state);

    /** The connection line: connected, not connected or synchronising. */
    void showConnection (bool connected);

    /** The line above the name display: "EDITED" while the sound differs
        from its stored version, "COMPARING: THE STORED SOUND" while that
        version is compared.
    */
    void showStoredState (bool modified, bool comparing);

    /** Shows a text in the name display in place of the name, with its
        caption on the line above ("CUTOFF" over "64 %"), for a while or,
        with 0 milliseconds, until cleared; an empty text shows the name again.
    */
    void showInDisplay (const juce::String& caption, const juce::String& text, int milliseconds = 0);
    void clearDisplay() { showInDisplay ({}, {}); }
    juce::String getDisplayedText() const { return presetNameLabel.getText(); }
    juce::String getStateText() const { return stateLabel.getText(); }

    void resized() override;

    /** The rectangle of the design that the header covers. */
    static juce::Rectangle<int> designBounds();

private:
    // EditorSession::Listener
    void presetLoaded (juce::NotificationType) override;
    void soundChanged (const CurrentSound::Changes& changes) override;
    void historyChanged() override { showStoredState (session.isModified(), session.isComparing()); }
    void syncStateChanged (DeviceLink::SyncState state) override { showSyncState (state); }
    void connectionChanged (bool isConnected) override { showConnection (isConnected); }
    void editRefusedWhileComparing() override { showInDisplay ("COMPARE", "EDIT IS OFF", 1200); }

    void labelTextChanged (juce::Label*) override;
    void editorShown (juce::Label*, juce::TextEditor&) override;
    void setUpCommandButton (CommandButton& button, const juce::String& imageName, juce::CommandID command);

    EditorSession& session;
    juce::ApplicationCommandManager& commands;

    juce::Slider presetVolumeSlider { "Preset Volume" };
    ParameterPanel panel { session }; // after the volume knob, which outlives it
    /** The name display; repainted when the keyboard comes or goes, so the
        window's focus frame around it follows. Tab only frames it (the
        framework's label would open its editor as Tab passes, and its
        editor could go before it took the keyboard); Return or F2 edit.
    */
    struct NameDisplay final : public juce::Label
    {
        using juce::Label::Label;

        void focusGained (FocusChangeType) override { repaint(); }

        bool keyPressed (const juce::KeyPress& key) override
        {
            if (! key.isKeyCode (juce::KeyPress::returnKey) && ! key.isKeyCode (juce::KeyPress::F2Key))
                return false;

            // Once the key's own handling is over: the editor takes the
            // keyboard from a label that no longer passes keys on.
            juce::MessageManager::callAsync ([safe = juce::Component::SafePointer<juce::Label> (this)]
                                             {
                                                 if (safe != nullptr && safe->isShowing())
                                                     safe->showEditor(); });
            return true;
        }

        void focusLost (FocusChangeType cause) override
        {
            juce::Label::focusLost (cause);
            repaint();
        }

        /** Editable text titled "PRESET NAME", with the name (or the value
            shown in its place) as its value; while it is being edited the
            field inside is read instead.
        */
        std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
        {
            Accessible::Reading reading;
            reading.role = juce::AccessibilityRole::editableText;
            reading.value = [this]
            { return getText(); };
            reading.press = [this]
            { showEditor(); };
            reading.help = [this]
            { return getTooltip(); };
            reading.state = [this] (juce::AccessibleState state)
            { return isBeingEdited() ? juce::AccessibleState() : state; };
            return Accessible::handlerFor (*this, std::move (reading));
        }
    };

    NameDisplay presetNameLabel { "Preset Name", "label text" };
    CommandButton saveButton { "Save Preset" }, deleteButton { "Delete Preset" }, brandLogoButton { "Brax Logo" },
        quickSaveButton { "Quick Save Preset" }, folderButton { "Folder" }, syncButton { "Sync" }, productLogoButton { "Vandorium Logo" };
    Accessible::ReadOutLabel stateLabel { "Preset State" };
    juce::ProgressBar syncProgressBar;
    ConnectionStatus connectionStatus { design };
    bool connected = false;
    DeviceLink::SyncState syncState = DeviceLink::SyncState::startingUp;

    void updateConnectionStatus();
    void fitNameFont();
    void timerCallback() override { clearDisplay(); }

    juce::String transientText, transientCaption;
    bool storedStateComparing = false, storedStateModified = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HeaderComponent)
};
