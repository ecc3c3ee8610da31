#include "VandoriumEditorApplication.h"

#include "CommandLineHelp.h"
#include "ConnectionCheck.h"
#include "ProcessExit.h"
#include "StartupTrace.h"
#include "appearance/RepaintFallback.h"
#include "appearance/ResourceLoader.h"
#include "appearance/UiScale.h"
#include "appearance/WindowActivation.h"
#include "appearance/WindowZoom.h"
#include "dialogs/JuceUserDialogs.h"
#include "librarymanager/LibraryManagerDialog.h"
#include "model/EditorSettings.h"
#include "platform/DocumentOpener.h"
#include "platform/MemoryTrim.h"
#include "platform/QuitRequests.h"

namespace
{
/** The start-up check's view of the main component. */
struct MainComponentConnection final : public ConnectionCheckTarget
{
    explicit MainComponentConnection (MainComponent& m)
        : main (m)
    {
    }

    void openDevicePorts() override { main.getSession().openDevicePorts(); }
    bool isDeviceConnected() override { return main.getSession().isDeviceConnected(); }
    void repaintForRetry() override { main.repaint(); }

    MainComponent& main;
};
} // namespace

//==============================================================================
void VandoriumEditorApplication::useShippedDefaultTypeface()
{
    const auto shipped = [] (const char* name) -> juce::Typeface::Ptr
    {
        const auto typeface = ResourceLoader::getInstance().getResourceFont (name, 1.0f).getTypefacePtr();
        return dynamic_cast<juce::CustomTypeface*> (typeface.get()) != nullptr ? typeface : nullptr;
    };

    if (auto regular = shipped ("Caption"); regular != nullptr)
    {
        defaultLook = std::make_unique<DefaultLook> (regular, shipped ("CaptionBold"));
        juce::LookAndFeel::setDefaultLookAndFeel (defaultLook.get());
    }
}

void VandoriumEditorApplication::initialise (const juce::String& commandLine)
{
    const auto arguments = juce::StringArray::fromTokens (commandLine, true);

    // Answered before anything needs a display.
    if (arguments.contains ("--help") || arguments.contains ("-h") || arguments.contains ("--version"))
    {
        std::cout << (arguments.contains ("--version") ? CommandLineHelp::versionText() : CommandLineHelp::helpText()) << std::flush;
        quit();
        return;
    }

    // The typefaces load while the display opens and the settings are read.
    ResourceLoader::getInstance().preloadTypefaces ({ "LCDFont", "Caption", "CaptionBold", "BetecknaGS", "BetecknaGS-Bold" });
    lookForSystemFutura();

    if (juce::Desktop::getInstance().getDisplays().displays.isEmpty())
    {
        std::cerr << "Vandorium Editor needs a display: start it from a desktop session, or under xvfb-run." << std::endl;
        setApplicationReturnValue (1);
        quit();
        return;
    }

    const auto demo = arguments.contains ("--demo");

    if (demo)
    {
        // A demo never touches the user's own settings, libraries or bank cache.
        demoFolder = DemoFolder::create();
        auto folders = AppFolders::fromSystem();
        folders.applicationData = demoFolder.getChildFile ("application data");
        folders.documents = demoFolder.getChildFile ("documents");
        AppFolders::substitute (folders);
    }

    // When the session ends the process goes right after: the demo's folder goes first.
    quitOnSystemRequest = std::make_unique<QuitOnSystemRequest> (DemoFolder::removeNow);
    auto& settings = EditorSettings::getInstance();

    // The first frame's pictures decode on worker threads, at the density
    // the window's zoom needs, while the window is built.
    // The guide's wait for the window's first frame: they must not hold it up.
    ResourceLoader::getInstance().preloadPictures ({ "Editor_BASIC", "Round Button HD", "Scrollbar Knob HD", "SAVE Button HD", "DELETE Button HD", "QUICK SAVE Button HD", "Folder Button HD", "Sync Button HD" },
                                                   MainWindow::startZoom (settings) * (float) ResourceLoader::mainDisplayScale());

    devices = std::make_unique<DeviceEnvironment> (demo);
    auto juceDialogs = std::make_unique<JuceUserDialogs>();
    auto* confirmationParent = juceDialogs.get();
    dialogs = std::move (juceDialogs);
    documentOpener = createSystemDocumentOpener();
    // Before the first window: from here on fonts are used on this thread.
    // Text without a face of its own uses the shipped one; the framework
    // would otherwise scan every installed font on its first text.
    ResourceLoader::getInstance().waitForTypefaces();
    useShippedDefaultTypeface();
    mainWindow = std::make_unique<MainWindow> (EditorSession::Services { devices->getPorts(), settings, *dialogs, scheduler }, dialogRunner, *documentOpener);
    repaintFallback = std::make_unique<RepaintFallback> (*mainWindow);
    confirmationParent->setAssociatedComponent (&mainWindow->getMainComponent());
}

void VandoriumEditorApplication::shutdown()
{
    // Boxes and dialogs still open show the windows' data: they go first.
    // Their answers then arrive as "no" to callers that are gone, and do nothing.
    juce::PopupMenu::dismissAllActiveMenus();

    for (auto* modals = juce::ModalComponentManager::getInstance(); modals->getNumModalComponents() > 0;)
        delete modals->getModalComponent (0);

    repaintFallback = nullptr;
    mainWindow = nullptr;
    quitOnSystemRequest = nullptr;
    devices = nullptr;
    // The opener reports its failures through the dialogs: it goes first.
    documentOpener = nullptr;
    dialogs = nullptr;
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    defaultLook = nullptr;
    ResourceLoader::getInstance().releaseTypefaces();

    if (demoFolder != juce::File())
        demoFolder.deleteRecursively();
}

//==============================================================================
VandoriumEditorApplication::MainWindow::MainWindow (EditorSession::Services services, ModalDialogRunner& runner, DocumentOpener& opener)
    // Put on the desktop once, with its native title bar: created with the
    // framework's own title bar first, the window would be built twice.
    : juce::DocumentWindow (BuildInfo::productName,
                            juce::Colour (0xffd3d3d3),
                            juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton,
                            false)
    , help ({ services.settings, services.dialogs, runner, opener, ResourceLoader::getInstance().getResourceFolder(), [this]
              { return session != nullptr ? session->getFirmwareVersion() : juce::String(); } })
    , settings (services.settings)
{
    session = std::make_unique<EditorSession> (services);
    mainComponentOwner = std::make_unique<MainComponent> (*session);
    mainComponent = mainComponentOwner.get();
    zoomedContent = std::make_unique<ZoomedContent> (*mainComponent, juce::Point<int> (WindowZoom::designWidth, WindowZoom::designHeight - ::menuBarHeight));
    zoomedContent->onZoomChanged = [this] (float z)
    { zoomChanged (z); };
    mainComponent->setHelpCommands (&help);
    menuBar = std::make_unique<MenuBar> (*mainComponent);
    mainComponent->onOpenLibraryManager() = [this]
    { LibraryManagerDialog::open (*session, mainComponent); };
    mainComponent->onQuit() = [this]
    { closeButtonPressed(); };
    setContentNonOwned (zoomedContent.get(), true);
    setUsingNativeTitleBar (true);
    setTitle (BuildInfo::productName); // what a screen reader names the window

    // Here the native title bar and frame lie outside the window's bounds,
    // so the window is the content plus the menu bar: the whole design shows.
    setMenuBar (menuBar.get(), ::menuBarHeight);

    // The shortcuts also when the keyboard is on the window itself (after a
    // dialog closed, before anything inside was clicked).
    addKeyListener (mainComponent->getCommandManager().getKeyMappings());

    // The menu opens once the key's own messages are through: on Windows the
    // system answers the key's release with its own menu mode otherwise.
    menuKeys = std::make_unique<MenuBarKeys> (menuBar->getMenuBarNames(), [safe = juce::Component::SafePointer<MainWindow> (this)] (int index)
                                              { juce::Timer::callAfterDelay (50, [safe, index]
                                                                             {
                                                                                 if (safe != nullptr)
                                                                                     if (auto* bar = dynamic_cast<juce::MenuBarComponent*> (safe->getMenuBarComponent()))
                                                                                         bar->showMenu (index); }); });
    addKeyListener (menuKeys.get());

    if (auto* bar = getMenuBarComponent())
        bar->setLookAndFeel (&menuBarLook);

    auto& actions = mainComponent->getCommands().actions();
    actions.zoomIn = [this]
    { setZoom (WindowZoom::zoomIn (zoom, zoomRange())); };
    actions.zoomOut = [this]
    { setZoom (WindowZoom::zoomOut (zoom, zoomRange())); };
    actions.actualSize = [this]
    { setZoom (1.0f); };
    actions.fitToScreen = [this]
    { setZoom (WindowZoom::fitToScreen (zoomRange())); };

    // Resizable by the frame, from the smallest zoom to the whole display.
    setResizable (true, false);
    const auto smallest = zoomRange().smallest;
    setResizeLimits (juce::roundToInt ((float) WindowZoom::designWidth * smallest), juce::roundToInt ((float) WindowZoom::designHeight * smallest), 1 << 15, 1 << 15);
    sizeForZoom (startZoom (services.settings));

    centreWithSize (getWidth(), getHeight());
    addToDesktop();
    setVisible (true);

    // The guide and the search for the instrument wait for the window's first
    // frame, so that nothing of theirs holds it up; a window the desktop never
    // asks to paint starts them a little later.
    juce::Timer::callAfterDelay (startUpAtTheLatestMs, guard ([this]
                                                              { startUp(); }));
}

void VandoriumEditorApplication::MainWindow::startUp()
{
    if (std::exchange (startedUp, true))
        return;

    // The guide comes after the window appears and before the instrument is
    // looked for.
    if (settings.showQuickStartGuide)
        help.showQuickStartGuide (mainComponent, guard ([this]
                                                        {
                                                            mainComponent->grabKeyboardFocus();
                                                            runStartUpChecks(); }));
    else
        runStartUpChecks();
}

VandoriumEditorApplication::MainWindow::~MainWindow()
{
    connectionCheck = nullptr;
    connectionTarget = nullptr;

    if (auto* bar = getMenuBarComponent())
        bar->setLookAndFeel (nullptr);

    removeKeyListener (mainComponent->getCommandManager().getKeyMappings());
    removeKeyListener (menuKeys.get());
    setMenuBar (nullptr, 0);
    menuBar = nullptr; // it watches the content's commands

    // The content shows the session: it goes first; then nothing more
    // reaches the instrument.
    stopTimer();
    clearContentComponent();
    zoomedContent = nullptr;
    mainComponentOwner = nullptr;
    session->closeDevicePorts();
}

void VandoriumEditorApplication::MainWindow::runStartUpChecks()
{
    connectionTarget = std::make_unique<MainComponentConnection> (*mainComponent);
    connectionCheck = std::make_unique<ConnectionCheck> (*connectionTarget, session->getDialogs(), session->getScheduler());
    connectionCheck->start (guard ([this] (bool)
                                   {
                                       mainComponent->grabKeyboardFocus();
                                       WindowActivation::refresh (*this);
                                       session->releaseMonitor();
                                       session->showStartUpNotices(); }));
}

void VandoriumEditorApplication::MainWindow::paintOverChildren (juce::Graphics&)
{
    if (firstFramePainted)
        return;

    // Painted over every child: the window's first frame is complete.
    firstFramePainted = true;
    StartupTrace::firstPaintDone();

    // Decoding the pictures and scanning the fonts left freed buffers in the
    // heap: they go back to the system, so the editor holds what it uses.
    juce::MessageManager::callAsync ([]
                                     { MemoryTrim::returnFreedMemory(); });
    if (settings.showQuickStartGuide && ! startedUp)
        ResourceLoader::getInstance().preloadPictures ({ "Editor Quick Start", "Checkbox" }, (float) ResourceLoader::mainDisplayScale() * WindowZoom::ofDialogs());

    juce::MessageManager::callAsync (guard ([this]
                                            { startUp(); }));
}

void VandoriumEditorApplication::MainWindow::modifierKeysChanged (const juce::ModifierKeys& mods)
{
    menuKeys->modifiersChanged (mods);
    juce::DocumentWindow::modifierKeysChanged (mods);
}

void VandoriumEditorApplication::MainWindow::focusGained (FocusChangeType cause)
{
    juce::DocumentWindow::focusGained (cause);

    // The keyboard goes on to a control inside: from the frame itself Tab
    // would lead nowhere.
    if (hasKeyboardFocus (false) && mainComponent != nullptr && mainComponent->isShowing())
        mainComponent->grabKeyboardFocus();
}

void VandoriumEditorApplication::MainWindow::closeButtonPressed()
{
    session->askToQuit ([]
                        { juce::JUCEApplication::getInstance()->systemRequestedQuit(); });
}

//==============================================================================
VandoriumEditorApplication::MainWindow::MenuBar::MenuBar (MainComponent& main)
    : mainComponent (main)
{
    // Names and enabled states come from the command table.
    setApplicationCommandManagerToWatch (&mainComponent.getCommandManager());
}

juce::PopupMenu VandoriumEditorApplication::MainWindow::MenuBar::getMenuForIndex (int index, const juce::String&)
{
    auto& commands = mainComponent.getCommandManager();
    juce::PopupMenu menu;
    const auto add = [&] (std::initializer_list<int> ids)
    {
        if (menu.getNumItems() > 0)
            menu.addSeparator();

        for (auto id : ids)
            menu.addCommandItem (&commands, id);
    };

    using namespace EditorCommands;

    if (index == 0)
    {
        add ({ savePreset, quickSavePreset, deletePreset, syncBank });
        add ({ openLibraryManager });
        add ({ showSettings, showQuickStartGuide });
        add ({ openWebsite });
        add ({ EditorCommands::quit });
    }
    else if (index == 1)
    {
        add ({ undo, redo });
        add ({ compare });
    }
    else if (index == 2)
    {
        add ({ zoomIn, zoomOut, actualSize });
        add ({ fitToScreen });
    }
    else
    {
        add ({ showQuickStartGuide, openWebsite });
        add ({ showAbout });
    }

    return menu;
}
