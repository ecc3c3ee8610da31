// Draws the editor's windows off screen, as the user manual shows them, and
// writes each picture as an EPS file for the typesetter.
//   vandorium-manual-shots OUTPUT_FOLDER

#include "appearance/MenuBarLook.h"
#include "appearance/ResourceLoader.h"
#include "device/SimulatedInstrument.h"
#include "device/VirtualMidiBackend.h"
#include "dialogs/QuickStartDialog.h"
#include "dialogs/SettingsDialog.h"
#include "editor/FindComponent.h"
#include "editor/MainComponent.h"
#include "librarymanager/LibraryManagerComponent.h"
#include "model/AppFolders.h"
#include "model/LibraryNames.h"
#include "session/SilentUserDialogs.h"

#include <juce_events/juce_events.h>

#include <iostream>

namespace
{
/** A level-2 EPS holding the picture as RGB samples. */
bool writeEps (const juce::Image& image, const juce::File& file)
{
    juce::MemoryOutputStream out;
    const auto w = image.getWidth(), h = image.getHeight();

    // The bounding box is the picture's size in points. "line" buffers one row of RGB samples, 3
    // bytes per pixel. The matrix [w 0 0 -h 0 h] flips the y axis, so the first row written lands
    // at the top. Single-source colorimage with 3 components reads each row as hex from the file.
    out << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 " << w << " " << h << "\n%%EndComments\n"
        << "/line " << w * 3 << " string def\n"
        << w << " " << h << " scale\n"
        << w << " " << h << " 8 [" << w << " 0 0 -" << h << " 0 " << h << "]\n"
        << "{ currentfile line readhexstring pop } false 3 colorimage\n";

    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    static const char* hex = "0123456789abcdef";

    for (int y = 0; y < h; ++y)
    {
        juce::String row;
        // Each pixel takes 6 hex characters; the 2 spare bytes leave room for the line end.
        row.preallocateBytes ((size_t) w * 6 + 2);

        for (int x = 0; x < w; ++x)
        {
            const auto c = pixels.getPixelColour (x, y);

            // Each channel becomes two lowercase hex digits, high half first: red 200 gives 200 >>
            // 4 = 12 → "c" and 200 & 15 = 8 → "8", so "c8".
            for (auto v : { c.getRed(), c.getGreen(), c.getBlue() })
                row << juce::String::charToString (hex[v >> 4]) << juce::String::charToString (hex[v & 15]);
        }

        // One text line per pixel row; readhexstring fills "line" with w * 3 bytes on each call.
        out << row << "\n";
    }

    out << "showpage\n%%EOF\n";
    // The file is written only once the whole EPS is built in memory.
    return file.replaceWithData (out.getData(), out.getDataSize());
}

juce::Image shrunk (const juce::Image& image, float factor)
{
    // Both sides are scaled and rounded, e.g. 900 × 600 at 0.5 gives 450 × 300.
    return image.rescaled (juce::roundToInt ((float) image.getWidth() * factor), juce::roundToInt ((float) image.getHeight() * factor), juce::Graphics::highResamplingQuality);
}

/** The main window's menu bar with "Menu" open and "Settings" under the
    mouse, drawn by the same look as on screen.
*/
juce::Image menuPicture()
{
    MenuBarLook look;
    // The bar is never shown; it exists because the look's drawing methods take a menu bar
    // argument.
    juce::MenuBarComponent bar;
    bar.setLookAndFeel (&look);
    bar.setSize (360, 24);

    // Text, shortcut, highlighted; an empty text is a separator.
    const std::tuple<const char*, const char*, bool> items[] = {
        { "Save Preset", "ctrl + S", false },
        { "Library Manager", "ctrl + L", false },
        { "", "", false },
        { "Settings", "ctrl + ,", true },
        { "Quick Start Guide", "F1", false },
        { "", "", false },
        { "Brax Music's Website", "", false },
    };

    // The 4 leaves room for the 2-pixel offset above the first item and the same below the last.
    // Five items and two separators give 4 + 5 × 26 + 2 × 9 = 152, so the picture is 24 + 152 + 20
    // = 196 high.
    constexpr int itemHeight = 26, separatorHeight = 9, menuWidth = 300;
    int menuHeight = 4;

    for (const auto& [text, keys, highlighted] : items)
        menuHeight += juce::String (text).isEmpty() ? separatorHeight : itemHeight;

    juce::Image picture (juce::Image::RGB, 360, 24 + menuHeight + 20, true);
    juce::Graphics g (picture);
    g.fillAll (juce::Colour (0xff16102e));

    {
        // The saved state keeps the bar's clip and origin shift from reaching the popup drawing
        // below.
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (0, 0, 360, 24);
        look.drawMenuBarBackground (g, 360, 24, true, bar);
        const auto menuItemWidth = look.getMenuBarItemWidth (bar, 0, "Menu");
        // "Menu" is drawn with the mouse over it and its menu open.
        look.drawMenuBarItem (g, menuItemWidth, 24, 0, "Menu", true, true, true, bar);
        // Moving the origin by Menu's width places "Edit" right after it, drawn with the mouse
        // over the bar but not over that item.
        g.setOrigin ({ menuItemWidth, 0 });
        look.drawMenuBarItem (g, look.getMenuBarItemWidth (bar, 1, "Edit"), 24, 1, "Edit", false, true, true, bar);
    }

    // From here on, the popup's coordinates start just below the 24-pixel bar.
    g.setOrigin ({ 0, 24 });
    {
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (0, 0, menuWidth, menuHeight);
        look.drawPopupMenuBackground (g, menuWidth, menuHeight);
    }

    int y = 2;

    for (const auto& [text, keys, highlighted] : items)
    {
        const auto separator = juce::String (text).isEmpty();
        const auto height = separator ? separatorHeight : itemHeight;
        // A separator uses the shorter height; the active flag is true for every row, and only the
        // "Settings" row is highlighted.
        look.drawPopupMenuItem (g, { 0, y, menuWidth, height }, separator, true, highlighted, false, false, text, keys, nullptr, nullptr);
        y += height;
    }

    // The look is a local that is destroyed on return, so the bar lets go of it first.
    bar.setLookAndFeel (nullptr);
    return picture;
}
} // namespace

int main (int argc, char* argv[])
{
    // A wrong argument count prints usage and exits 2 before the framework starts.
    if (argc != 2)
    {
        std::cerr << "usage: vandorium-manual-shots OUTPUT_FOLDER" << std::endl;
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI framework;
    // A relative output folder is resolved against the working directory.
    const auto output = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    output.createDirectory();

    // The pictures show a first start, with its own temporary folders.
    const auto scratch = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("vandorium-shots-" + juce::Uuid().toString());
    auto folders = AppFolders::fromSystem();
    folders.applicationData = scratch.getChildFile ("application data");
    folders.documents = scratch.getChildFile ("documents");
    AppFolders::substitute (folders);

    EditorSettings settings;
    settings.load (folders);

    VirtualMidiBackend backend;
    SimulatedInstrument instrument (backend);
    // The factory bank is read from the resources folder and given to the simulated instrument as
    // the bank it holds.
    const BXVandoriumLibrary factoryBank (folders.resources.getChildFile (juce::String (LibraryNames::instrumentFactory) + BXVandoriumLibrary::fileExtension).getFullPathName(), true);
    instrument.setBank (factoryBank.presets);
    DevicePorts ports (backend);
    SilentUserDialogs dialogs;
    InstantScheduler scheduler;
    int failures = 0;

    {
        // Everything in this block is destroyed before the dialogs are drawn and before the ports
        // are closed.
        EditorSession session ({ ports, settings, dialogs, scheduler });
        MainComponent main (session);

        // Connected, with the bank the instrument holds: the pictures show
        // the editor as a user sees it at work.
        session.openDevicePorts();
        session.releaseMonitor();
        session.sendLibraryToDevice (factoryBank);
        auto& libraryList = *findComponent<juce::ListBox> (main, "Library Presets");
        libraryList.selectRow (0);
        findComponent<juce::ListBox> (main, "Vandorium Presets")->selectRow (4);
        libraryList.selectRow (0);

        const std::pair<const char*, const char*> views[] = { { "Basic View", "shot-basic.eps" },
                                                              { "Advanced View", "shot-advanced.eps" },
                                                              { "Global View", "shot-global.eps" } };

        for (const auto& [buttonName, name] : views)
        {
            // The synchronous notification switches the view before the snapshot on the next line
            // is taken.
            findComponent<juce::ToggleButton> (main, buttonName)->setToggleState (true, juce::sendNotificationSync);
            const auto picture = shrunk (main.createComponentSnapshot (main.getLocalBounds()), 0.5f);

            // A failed write is counted, and the remaining shots are still drawn.
            if (! writeEps (picture, output.getChildFile (name)))
                ++failures;
        }

        // The library manager on "ALL", finding the lead sounds.
        LibraryManagerComponent manager (session);
        findComponent<juce::ListBox> (manager, "Libraries")->selectRow (0);
        manager.setSearchText ("LEAD");

        if (! writeEps (shrunk (manager.createComponentSnapshot (manager.getLocalBounds()), 0.6f), output.getChildFile ("shot-manager.eps")))
            ++failures;
    }

    {
        SettingsSwitches switches (settings, dialogs);
        SettingsDialog settingsDialog (switches, "2.14");
        QuickStartDialog quickStart (switches);

        // The menu picture is drawn at full size, unlike the dialog snapshots.
        const std::pair<juce::Image, const char*> pictures[] = {
            { shrunk (settingsDialog.createComponentSnapshot (settingsDialog.getLocalBounds()), 0.6f), "shot-settings.eps" },
            { shrunk (quickStart.createComponentSnapshot (quickStart.getLocalBounds()), 0.6f), "shot-quickstart.eps" },
            { menuPicture(), "shot-menu.eps" },
        };

        for (const auto& [picture, name] : pictures)
            if (! writeEps (picture, output.getChildFile (name)))
                ++failures;
    }

    ports.closeDevicePorts();
    scratch.deleteRecursively();

    // As the editor does when it closes: the faces go before the framework.
    ResourceLoader::getInstance().releaseTypefaces();
    // Returns 1 if any picture failed to write.
    return failures == 0 ? 0 : 1;
}
