#pragma once

#include "ConnectionCheck.h"
#include "DeviceEnvironment.h"
#include "MenuBarKeys.h"
#include "ProcessExit.h"
#include "appearance/DefaultLook.h"
#include "appearance/MenuBarLook.h"
#include "appearance/RepaintFallback.h"
#include "appearance/WindowZoom.h"
#include "appearance/ZoomedContent.h"
#include "dialogs/HelpCommands.h"
#include "editor/MainComponent.h"
#include "model/BuildInfo.h"
#include "platform/QuitRequests.h"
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
    class MainWindow final : public juce::DocumentWindow,
                             private juce::Timer
    {
    public:
        MainWindow (EditorSession::Services services, ModalDialogRunner& runner, DocumentOpener& opener);
        ~MainWindow() override;

        /** The zoom the window opens at: the stored one within the main
            display, otherwise the design size (or smaller on a small display).
        */
        static float startZoom (const EditorSettings&);

        /** Resizes the window to a zoom within what its display holds and
            remembers it.
        */
        void setZoom (float zoom);
        float getZoom() const noexcept { return zoom; }

        void resized() override;
        juce::BorderSize<int> getContentComponentBorder() override;

        void closeButtonPressed() override;
        void paintOverChildren (juce::Graphics&) override;
        void modifierKeysChanged (const juce::ModifierKeys& mods) override;
        void focusGained (FocusChangeType cause) override;

        MainComponent& getMainComponent() const { return *mainComponent; }

        /** The menu bar's model, from the window's commands: "Menu" (the
            preset and instrument commands, the library manager, the
            settings, the guide, the maker's website, quit), "Edit" (undo,
            redo, compare), "View" (the zoom) and "Help", with their shortcuts.
        */
        class MenuBar final : public juce::MenuBarModel
        {
        public:
            explicit MenuBar (MainComponent& main);

            juce::StringArray getMenuBarNames() override { return { "Menu", "Edit", "View", "Help" }; }
            juce::PopupMenu getMenuForIndex (int topLevelMenuIndex, const juce::String& menuName) override;
            void menuItemSelected (int, int) override {}

        private:
            MainComponent& mainComponent;
        };

    private:
        void startUp();
        void runStartUpChecks();

        // The zoom: the window's size sets it; a resize by the window's frame
        // settles to the design's proportions once it ends.
        WindowZoom::Range zoomRange() const;
        void zoomChanged (float newZoom);
        void sizeForZoom (float newZoom);
        void rememberZoom (float chosen);
        bool fillsItsDisplay() const;
        void timerCallback() override;

        // Before the content: the main component shows the session to its end
        // and calls the help commands.
        std::unique_ptr<EditorSession> session;
        HelpCommands help;
        MenuBarLook menuBarLook;
        std::unique_ptr<MenuBar> menuBar;
        std::unique_ptr<MenuBarKeys> menuKeys;
        std::unique_ptr<MainComponent> mainComponentOwner;
        MainComponent* mainComponent = nullptr;
        std::unique_ptr<ZoomedContent> zoomedContent; // the window's content: the main component at the zoom
        EditorSettings& settings;
        float zoom = 1.0f;
        bool zoomingByCommand = false;
        std::unique_ptr<ConnectionCheckTarget> connectionTarget;
        std::unique_ptr<ConnectionCheck> connectionCheck;
        bool firstFramePainted = false, startedUp = false;
        static constexpr int startUpAtTheLatestMs = 1000;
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
