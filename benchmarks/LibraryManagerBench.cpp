/*
 * Times the library manager on two generated folders: one of 100 user libraries of 100 presets,
 * and a crowded one of 2,000 files that mixes copies of the factory library with files that are
 * not libraries. BenchRig gives each folder its own temp folder, settings and EditorSession. It
 * runs the fill after the settings are loaded and before the session is made, and tears the
 * session down before it removes the folder. The figures cover opening to a first off-screen
 * paint, creating a library, selecting, scrolling and search keystrokes, each with its repaint
 * taken through createComponentSnapshot.
 */
#include "LibraryManagerBench.h"

#include "BenchUtil.h"

#include "device/VirtualMidiBackend.h"
#include "editor/FindComponent.h"
#include "librarymanager/LibraryManagerComponent.h"
#include "model/AppFolders.h"
#include "model/LibraryNames.h"
#include "model/SafeFileWriter.h"
#include "session/SilentUserDialogs.h"

namespace
{
/** An editor session on a library folder of its own, filled by the
    benchmark before the session starts; the folder goes afterwards.
*/
struct BenchRig
{
    // The fill runs between settings.load and the making of the session, so the session starts on
    // a folder that is already filled.
    explicit BenchRig (const std::function<void (const EditorSettings&)>& fill)
    {
        folder.createDirectory();
        settings.load ({ folder.getChildFile ("appdata"), folder.getChildFile ("documents"), AppFolders::resourceFolderBesideExecutable(), {} });
        fill (settings);
        // session is declared after every service it is given, so those services exist before it
        // is made.
        session = std::make_unique<EditorSession> (EditorSession::Services { ports, settings, dialogs, scheduler });
    }

    ~BenchRig()
    {
        // Resetting the session first lets it finish before its folder and files are deleted.
        session = nullptr;
        folder.deleteRecursively();
    }

    // The Uuid gives each rig its own folder; folder is declared first, so it is set before the
    // constructor body creates it.
    const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("vandorium-bench-" + juce::Uuid().toString());
    EditorSettings settings;
    VirtualMidiBackend backend;
    DevicePorts ports { backend };
    SilentUserDialogs dialogs;
    InstantScheduler scheduler;
    std::unique_ptr<EditorSession> session;
};

/** The library manager made and painted once, off screen. */
double openToFirstPaintMs (EditorSession& session)
{
    // Each run makes a fresh manager and snapshots its whole bounds, so construction and first
    // paint are timed together.
    return medianMilliseconds (5, [&]
                               {
                                   LibraryManagerComponent manager (session);
                                   manager.createComponentSnapshot (manager.getLocalBounds()); });
}

/** A library folder as a long-time user may have one: 1,500 libraries of
    64 presets (copies of the editor's factory library) and 500 files that
    are not libraries at all (random bytes, empty files, libraries cut
    short, twenty of 8 MiB), all named "*.vandorium".
*/
void fillCrowdedFolder (const juce::String& libraryFolder, const juce::File& resourceFolder)
{
    // The fixed seed gives the same junk files on every run.
    juce::Random random (2025);
    const auto factory = resourceFolder.getChildFile (juce::String (LibraryNames::editorFactory) + ".vandorium");

    // The copies are named CROWD 0000 to CROWD 1499.
    for (int l = 0; l < 1500; ++l)
        factory.copyFileTo (fileForPath (libraryFolder + juce::String::formatted ("CROWD %04d", l) + ".vandorium"));

    // The text of the first copy, cut at random lengths below, makes libraries cut short.
    const auto sample = fileForPath (libraryFolder + "CROWD 0000.vandorium").loadFileAsString();

    for (int g = 0; g < 500; ++g)
    {
        const auto file = fileForPath (libraryFolder + juce::String::formatted ("JUNK %03d", g) + ".vandorium");

        // By g % 5: 0 gives 100 empty files, 1 gives 100 truncated libraries, and 2 to 4 give 300
        // files of random bytes. Within those, g % 25 == 2 picks g = 2, 27, ..., 477, twenty files
        // of 8 MiB, and the rest get 1 to 65,535 bytes.
        if (g % 5 == 0)
            file.create();
        else if (g % 5 == 1)
            file.replaceWithText (sample.substring (0, random.nextInt (sample.length())));
        else
        {
            // Mostly small, a few the size of a song.
            juce::MemoryBlock bytes ((size_t) (g % 25 == 2 ? 8 << 20 : random.nextInt ({ 1, 65536 })));
            random.fillBitsRandomly (bytes.getData(), bytes.getSize());
            file.replaceWithData (bytes.getData(), bytes.getSize());
        }
    }
}

void runCrowdedFolderBenchmarks()
{
    // The fill takes its paths from the settings just loaded, so it fills the folder the session
    // will use.
    BenchRig rig ([] (const EditorSettings& settings)
                  { fillCrowdedFolder (settings.libraryFolder, settings.getResourceFolder()); });
    auto& session = *rig.session;

    std::cout << "Library manager, a folder of 2,000 files (1,500 libraries of 64 presets, 500 garbage)\n";

    printFigure ("open to its first paint, off screen (target < 300)", openToFirstPaintMs (session), "ms");

    LibraryManagerComponent manager (session);
    auto& libraries = *findComponent<juce::ListBox> (manager, "Libraries");
    auto& presets = *findComponent<juce::ListBox> (manager, "Presets");

    const auto all = medianMilliseconds (5, [&]
                                         {
                                             // Selecting row 1 first makes the selection of row 0
                                             // a real change on every run.
                                             libraries.selectRow (1);
                                             libraries.selectRow (0);
                                             presets.createComponentSnapshot (presets.getLocalBounds()); });
    std::cout << "  (\"ALL\" holds " << presets.getModel()->getNumRows() << " rows)\n";
    printFigure ("\"ALL\" selected, with its repaint", all, "ms");

    // Steps 20 rows at a time and snapshots after each scroll; dividing by 100 gives the figure
    // per step for a list of 2,000 rows, since 2000 / 20 = 100.
    const auto scroll = medianMilliseconds (5, [&]
                                            {
                                                for (int row = 0; row < libraries.getModel()->getNumRows(); row += 20)
                                                {
                                                    libraries.scrollToEnsureRowIsOnscreen (row);
                                                    libraries.createComponentSnapshot (libraries.getLocalBounds());
                                                } })
                        / 100.0;
    printFigure ("the libraries list scrolled a page, with its repaint", scroll, "ms");
}
} // namespace

void runLibraryManagerBenchmarks()
{
    BenchRig rig ([] (const EditorSettings& settings)
                  {
                      // 100 libraries of 100 presets give 10,000 presets in all.
                      for (int l = 0; l < 100; ++l)
                      {
                          BXVandoriumLibrary library (settings.libraryFolder + juce::String::formatted ("LIBRARY %03d", l) + ".vandorium", false);

                          for (int p = 0; p < 100; ++p)
                          {
                              BXVandoriumPreset preset;
                              // The three-digit fields make the formatted name exactly 13
                              // characters, e.g. "SOUND 042 007", so the cut leaves it whole.
                              preset.name = juce::String::formatted ("SOUND %03d %03d", l, p).substring (0, 13);
                              library.presets.push_back (preset);
                          }

                          library.save();
                      } });
    auto& session = *rig.session;
    const auto& settings = rig.settings;

    std::cout << "Library manager, 100 user libraries of 100 presets\n";

    printFigure ("open to its first paint, off screen (target < 150)", openToFirstPaintMs (session), "ms");

    // This catalogue is separate from the session's own. Each run creates a new library in the
    // same folder, and ++n keeps the names apart: "BENCH NEW 1", "BENCH NEW 2".
    LibraryCatalogue catalogue (settings.libraryFolder, settings.getResourceFolder());
    int n = 0;
    const auto reload = medianMilliseconds (5, [&]
                                            { catalogue.createLibrary ("BENCH NEW " + juce::String (++n)); });
    printFigure ("\"New\" with its reload of every library (target < 100)", reload, "ms");

    LibraryManagerComponent manager (session);
    auto& libraries = *findComponent<juce::ListBox> (manager, "Libraries");
    auto& presets = *findComponent<juce::ListBox> (manager, "Presets");
    libraries.selectRow (0);
    // Scrolls to the middle row, e.g. row 5,000 of 10,000, so the snapshot shows rows from the
    // middle of the list.
    presets.scrollToEnsureRowIsOnscreen (presets.getModel()->getNumRows() / 2);
    std::cout << "  (\"ALL\" holds " << presets.getModel()->getNumRows() << " rows)\n";

    const auto repaint = medianMilliseconds (9, [&]
                                             { presets.createComponentSnapshot (presets.getLocalBounds()); });
    printFigure ("repaint of the presets list on \"ALL\" (target < 5)", repaint, "ms");

    // Typing a name into the search field, one keystroke at a time, on "ALL":
    // the filter, the list's update and the repaint of what shows.
    const juce::String typed = "SOUND 042 07";
    // Each iteration sets one more character of the text, from "S" to all 12 characters, and the
    // total is divided by the length to give a figure per keystroke.
    const auto keystroke = medianMilliseconds (9, [&]
                                               {
                                                   for (int i = 1; i <= typed.length(); ++i)
                                                   {
                                                       manager.setSearchText (typed.substring (0, i));
                                                       presets.createComponentSnapshot (presets.getLocalBounds());
                                                   } })
                           / typed.length();
    std::cout << "  (\"" << typed << "\" shows " << presets.getModel()->getNumRows() << " rows)\n";
    printFigure ("one keystroke in the search field on \"ALL\", with its repaint (target < 5)", keystroke, "ms");

    // The broadest text: every preset matches, the list shows all 10,000 rows.
    const auto broad = medianMilliseconds (9, [&]
                                           {
                                               manager.setSearchText ("S");
                                               presets.createComponentSnapshot (presets.getLocalBounds()); });
    printFigure ("a keystroke that matches every preset (\"S\"), with its repaint", broad, "ms");
    // Clearing the search restores the full list.
    manager.setSearchText ({});

    // The crowded folder gets its own BenchRig, made while this rig still exists.
    runCrowdedFolderBenchmarks();
}
