#pragma once

#include "EditorCommands.h"
#include "session/EditorSession.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The main window's commands without the window: what the menu, the
    buttons, the logos and the keys run, each command's name, keys and
    whether it can run now. What only a window can do (its dialogs, opening
    the library manager, quitting) it asks of the window's actions.
*/
class MainCommands final : public juce::ApplicationCommandTarget
{
public:
    /** What the window does for its commands; an empty one does nothing. */
    struct WindowActions
    {
        std::function<void()> showSettings, openWebsite, openLibraryManager, showQuickStartGuide, quit;
        std::function<void()> zoomIn, zoomOut, actualSize, fitToScreen;
        std::function<void (const juce::String& title)> showAbout;
    };

    explicit MainCommands (EditorSession& session);
    ~MainCommands() override;

    WindowActions& actions() noexcept { return windowActions; }

    /** The manager the menus, buttons and keys run the commands through. */
    juce::ApplicationCommandManager& getManager() noexcept { return manager; }

    // juce::ApplicationCommandTarget
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform (const InvocationInfo& info) override;

private:
    EditorSession& session;
    WindowActions windowActions;
    juce::ApplicationCommandManager manager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainCommands)
};
