// The child processes of the tests that need a second program on the same
// files:
//   vandorium-save-loop ROOT
//       saves a 10,000-preset library and the settings over and over until
//       it is killed; the durability test kills it at random moments.
//   vandorium-save-loop --add LIBRARY NAME COUNT GOFILE
//       a second editor: reads the library, says "ready", waits for GOFILE
//       to exist, then saves COUNT presets NAME1, NAME2, ... one save each.
//   vandorium-save-loop --delete LIBRARY
//       deletes a library as the library manager does, keeping it aside, says
//       "deleted" and waits to be killed with its manager still open.

#include "model/AppFolders.h"
#include "model/BXVandoriumLibrary.h"
#include "model/EditorSettings.h"
#include "model/SafeFileWriter.h"
#include "session/LibraryHistory.h"

#include <iostream>
#include <thread>

namespace
{
int saveLoop (const juce::File& root)
{
    EditorSettings settings;
    settings.load ({ root.getChildFile ("appdata"), root.getChildFile ("documents"), root.getChildFile ("Resources"), {} });

    BXVandoriumLibrary library (settings.libraryFolder + "BIG.vandorium", false);

    if (library.presets.size() != 10000)
        return 2;

    // The test times its kill from here: starting takes longer in a sanitizer build.
    std::cout << "saving" << std::endl;

    for (juce::uint8 round = 0;; ++round)
    {
        settings.showTooltips = ! settings.showTooltips;
        settings.save();

        library.presets[0].volume = (juce::uint8) (round & 0x7f);
        library.save();
    }
}

int addPresets (const juce::String& path, const juce::String& name, int count, const juce::File& go)
{
    BXVandoriumLibrary library (path, false);
    std::cout << "ready" << std::endl;

    while (! go.exists())
        std::this_thread::sleep_for (std::chrono::milliseconds (2));

    for (int i = 1; i <= count; ++i)
    {
        BXVandoriumPreset preset;
        preset.name = name + juce::String (i);
        library.presets.push_back (preset);

        if (! library.save())
        {
            std::cout << "failed: " << lastWriteFailure() << std::endl;
            return 1;
        }
    }

    std::cout << "done" << std::endl;
    return 0;
}

int deleteAndWait (const juce::File& libraryFile)
{
    LibraryCatalogue catalogue (libraryFile.getParentDirectory().getFullPathName() + juce::File::getSeparatorString(), {});
    LibraryHistory history;

    if (! history.deleteLibrary (catalogue, catalogue.rowOf (BXVandoriumLibrary::nameFromFileName (libraryFile.getFullPathName()))).done)
        return 1;

    std::cout << "deleted" << std::endl;

    for (;;)
        std::this_thread::sleep_for (std::chrono::seconds (1));
}
} // namespace

int main (int argc, char* argv[])
{
    const juce::StringArray args (argv + 1, argc - 1);

    if (args.size() == 1)
        return saveLoop (juce::File (args[0]));

    if (args.size() == 5 && args[0] == "--add")
        return addPresets (args[1], args[2], args[3].getIntValue(), juce::File (args[4]));

    if (args.size() == 2 && args[0] == "--delete")
        return deleteAndWait (juce::File (args[1]));

    std::cerr << "usage: vandorium-save-loop ROOT | --add LIBRARY NAME COUNT GOFILE | --delete LIBRARY\n";
    return 64;
}
