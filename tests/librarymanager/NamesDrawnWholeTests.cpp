// Names in any alphabet, drawn by the real windows' own painting: every
// character of a library or preset name reaches the screen as its own glyph
// and leaves ink, in every list and in the name displays.

#include "appearance/DefaultLook.h"
#include "appearance/FallbackTypeface.h"
#include "editor/FindComponent.h"
#include "librarymanager/LibraryManagerComponent.h"
#include "support/EditorTestRig.h"
#include "support/GlyphRecorder.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
const juce::String libraryNames[] = {
    juce::CharPointer_UTF8 ("\xd0\x9c\xd1\x83\xd0\xb7\xd1\x8b\xd0\xba\xd0\xb0"), // Music, in Russian
    juce::CharPointer_UTF8 ("\xe9\x9f\xb3\xe6\xa5\xbd"), // music, in Japanese
    juce::CharPointer_UTF8 ("\xc5\x81\xc3\xb3\x64\xc5\xba \xe2\x82\xac"), // a Polish town and the euro
    juce::CharPointer_UTF8 ("BIBLIOTH\xc3\x88QUE"),
};

// A preset name holds Latin-1 only.
const juce::String presetNames[] = {
    juce::CharPointer_UTF8 ("WINE PAD \xc3\x89"),
    juce::CharPointer_UTF8 ("BIBLIOTH\xc3\x88QUE"),
};

/** Each glyph of the name drawn with ink, and none a sign for a missing one. */
void expectDrawnWhole (const GlyphRecorder& recorder, const juce::String& name, const juce::String& where)
{
    SCOPED_TRACE ((where + ": " + name).toStdString());
    auto runs = recorder.runsSpelling (name);

    if (runs.empty())
        runs = recorder.runsSpelling (name.toUpperCase());

    ASSERT_FALSE (runs.empty()) << "the name is not drawn character by character";

    for (const auto& run : runs)
        for (const auto& glyph : run)
        {
            if (glyph.glyph == ' ')
                continue;

            SCOPED_TRACE (juce::String::charToString ((juce::juce_wchar) glyph.glyph).toStdString());
            EXPECT_GT (glyph.inkPixels, 3);

            auto* face = glyph.font.getTypefacePtr().get();
            ASSERT_NE (face, nullptr);
            // U+FDD0 is never a character: what the face draws for it is its
            // sign for a missing one.
            juce::Path outline, question, missing;
            face->getOutlineForGlyph (glyph.glyph, outline);
            face->getOutlineForGlyph ('?', question);
            face->getOutlineForGlyph (0xfdd0, missing);
            EXPECT_FALSE (outline.isEmpty());
            EXPECT_FALSE (outline == question);
            EXPECT_FALSE (outline == missing);
            EXPECT_FALSE (outline == FallbackTypeface::missingGlyphBox (face->getAscent()));
        }
}

/** Every row of a list, unselected then selected, as the list paints it. */
std::unique_ptr<GlyphRecorder> paintRows (juce::ListBox& list)
{
    auto* model = list.getModel();
    const auto rows = model != nullptr ? model->getNumRows() : 0;
    const auto width = juce::jmax (200, list.getVisibleRowWidth());
    const auto height = juce::jmax (8, list.getRowHeight());

    const juce::Image image (juce::Image::ARGB, width, juce::jmax (1, rows) * height * 2, true);
    auto recorder = std::make_unique<GlyphRecorder> (image);
    juce::Graphics g (*recorder);

    for (int i = 0; i < rows * 2; ++i)
    {
        const juce::Graphics::ScopedSaveState state (g);
        g.setOrigin (0, i * height);
        g.reduceClipRegion (0, 0, width, height);
        model->paintListBoxItem (i / 2, g, width, height, i % 2 == 1);
    }

    return recorder;
}

std::unique_ptr<GlyphRecorder> paintComponent (juce::Component& c)
{
    const juce::Image image (juce::Image::ARGB, juce::jmax (1, c.getWidth()), juce::jmax (1, c.getHeight()), true);
    auto recorder = std::make_unique<GlyphRecorder> (image);
    juce::Graphics g (*recorder);
    c.paintEntireComponent (g, false);
    return recorder;
}

/** The shipped faces as every text's default, as the application sets them. */
struct ShippedDefaultLook
{
    ShippedDefaultLook() { juce::LookAndFeel::setDefaultLookAndFeel (&look); }
    ~ShippedDefaultLook() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    DefaultLook look { getResourceFont ("Caption", 1.0f).getTypefacePtr(), getResourceFont ("CaptionBold", 1.0f).getTypefacePtr() };
};

struct NamesRig : ShippedDefaultLook, EditorTestRig
{
    NamesRig()
    {
        std::vector<BXVandoriumPreset> presets (2);

        for (size_t i = 0; i < presets.size(); ++i)
        {
            presets[i].name = presetNames[i];
            session->getBank().presets[i].name = presetNames[i];
        }

        for (const auto& name : libraryNames)
            useLibrary (name, presets);
    }

    juce::ListBox& managerList (LibraryManagerComponent& manager, const juce::String& name)
    {
        auto* list = findComponent<juce::ListBox> (manager, name);

        if (list == nullptr)
            throw std::runtime_error ("no list named " + name.toStdString());

        return *list;
    }
};
} // namespace

TEST (NamesDrawnWhole, MainWindowListsAndNameDisplaysDrawEveryCharacter)
{
    NamesRig rig;

    const auto library = paintRows (rig.libraryList());
    const auto bank = paintRows (rig.deviceList());

    for (const auto& name : presetNames)
    {
        expectDrawnWhole (*library, name, "library presets");
        expectDrawnWhole (*bank, name, "instrument presets");

        rig.session->loadPresetIntoEditor (rig.session->getLibrary().presets[name == presetNames[0] ? 0 : 1], juce::sendNotificationSync);
        ASSERT_TRUE (pumpUntil ([&]
                                { return rig.nameDisplay().getText() == name; }));
        expectDrawnWhole (*paintComponent (rig.nameDisplay()), name, "preset name display");
    }

    for (const auto& name : libraryNames)
    {
        rig.useLibrary (name, {});
        auto& shown = rig.label ("Library Name");
        ASSERT_TRUE (pumpUntil ([&]
                                { return shown.getText().equalsIgnoreCase (name) || shown.getText() == name.toUpperCase(); }));
        expectDrawnWhole (*paintComponent (shown), name, "library name");
    }
}

TEST (NamesDrawnWhole, LibraryManagerListsDrawEveryCharacter)
{
    NamesRig rig;
    LibraryManagerComponent manager (*rig.session);

    const auto libraries = paintRows (rig.managerList (manager, "Libraries"));

    for (const auto& name : libraryNames)
        expectDrawnWhole (*libraries, name, "libraries");

    const auto presets = paintRows (rig.managerList (manager, "Presets"));

    for (const auto& name : presetNames)
        expectDrawnWhole (*presets, name, "presets");
}
