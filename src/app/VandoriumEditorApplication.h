#pragma once

#include "ConnectionCheck.h"
#include "DeviceEnvironment.h"
#include "MenuBarKeys.h"
#include "ProcessExit.h"
#include "platform/QuitRequests.h"
#include "appearance/DefaultLook.h"
#include "appearance/RepaintFallback.h"
#include "appearance/MenuBarLook.h"
#include "dialogs/HelpCommands.h"
#include "editor/MainComponent.h"
#include "model/BuildInfo.h"
#include "session/UserDialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The application object: loads the settings, then owns the main window
    from initialise to shutdown. "--demo" runs the editor against a
    simulated instrument, with its files in a temporary folder.
*/
class VandoriumEditorApplication final : public juce::JUCEApplication
{
public:
    //==============================================================================
    VandoriumEditorApplication() = default;

    const juce::String getApplicationName() override { return BuildInfo::productName; }
    const juce::String getApplicationVersion() override { return BuildInfo::version; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void systemRequestedQuit() override { quit(); }
    void anotherInstanceStarted (const juce::String&) override {}

    //==============================================================================
    class MainWindow final : public juce::DocumentWindow
    {
    public:
        MainWindow (EditorSession::Services services, ModalDialogRunner& runner, DocumentOpener& opener);
        ~MainWindow() override;

        void closeButtonPressed() override;
        void paintOverChildren (juce::Graphics&) override;
        void modifierKeysChanged (const juce::ModifierKeys& mods) override;
        void focusGained (FocusChangeType cause) override;

        MainComponent& getMainComponent() const { return *mainComponent; }

        /** The menu bar's model, from the window's commands: "Menu" (the
            preset and instrument commands, the library manager, the
            settings, the guide, the maker's website, quit), "Edit" (undo,
            redo, compare) and "Help", with their shortcuts.
        */
        class MenuBar final : public juce::MenuBarModel
        {
        public:
            explicit MenuBar (MainComponent& main);

            juce::StringArray getMenuBarNames() override { return { "Menu", "Edit", "Help" }; }
            juce::PopupMenu getMenuForIndex (int topLevelMenuIndex, const juce::String& menuName) override;
            void menuItemSelected (int, int) override {}

        private:
            MainComponent& mainComponent;
        };

    private:
        void startUp (EditorSettings& settings);
        void runStartUpChecks();

        // Before the content: the main component shows the session to its end
        // and calls the help commands.
        std::unique_ptr<EditorSession> session;
        HelpCommands help;
        MenuBarLook menuBarLook;
        std::unique_ptr<MenuBar> menuBar;
        std::unique_ptr<MenuBarKeys> menuKeys;
        MainComponent* mainComponent = nullptr; // owned by the window as its content
        std::unique_ptr<ConnectionCheckTarget> connectionTarget;
        std::unique_ptr<ConnectionCheck> connectionCheck;
        bool firstFramePainted = false;
        CallbackGuard guard;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
    };

private:
    void useShippedDefaultTypeface();

    std::unique_ptr<DefaultLook> defaultLook;
    std::unique_ptr<DeviceEnvironment> devices;
    std::unique_ptr<UserDialogs> dialogs;
    DialogWindowRunner dialogRunner;
    TimerScheduler scheduler;
    std::unique_ptr<DocumentOpener> documentOpener;
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<RepaintFallback> repaintFallback;
    std::unique_ptr<QuitOnSystemRequest> quitOnSystemRequest;
    juce::File demoFolder;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VandoriumEditorApplication)
};
