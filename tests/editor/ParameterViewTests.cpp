/*
 * Drives the editor's parameter views through a rig that records every MIDI message the editor
 * sends, and checks both what the controls show and what goes out. Each test builds its own
 * ViewRig and moves knobs or lists with synchronous notification, so their handlers have run
 * before the next line. It then drains the recorded messages with sent(). A bare sent() with no
 * check just discards setup traffic, so the next check sees only new messages. Wide values travel
 * as a pair of controllers, the second 32 above the first, carrying v / 128 and v % 128. Static
 * helpers such as noteLabelText, versionNumber and valueAfterKey are checked directly, without a
 * window.
 */
#include "appearance/DesignLayout.h"
#include "editor/ParameterControls.h"
#include "model/PresetFields.h"
#include "support/EditorTestRig.h"
#include "support/SentMessages.h"

#include <gtest/gtest.h>

namespace
{
// Adds shortcuts to the editor rig: sent() turns the received messages into readable strings, and
// chooseEffect picks an effect by its visible text.
struct ViewRig : EditorTestRig
{
    Sent sent() { return describeSent (takeReceived()); }

    BasicViewComponent& basic() { return basicView(); }
    AdvancedViewComponent& advanced() { return advancedView(); }
    GlobalViewComponent& global() { return globalView(); }

    // An unknown text gives id 0, which in a juce ComboBox clears the selection instead of
    // choosing an item.
    void chooseEffect (const juce::String& text) { list ("Effect Name").setSelectedId (idOf (text), juce::sendNotificationSync); }

    // Finds the item by its text and returns its id; ids here are not the item indices, so the
    // text is the key.
    int idOf (const juce::String& text)
    {
        auto& effects = list ("Effect Name");

        for (int i = 0; i < effects.getNumItems(); ++i)
            if (effects.getItemText (i) == text)
                return effects.getItemId (i);

        return 0;
    }
};
} // namespace

TEST (ParameterViews, TooltipsReadInTheParametersUnits)
{
    ViewRig rig;

    // Worked readings: Filter Cutoff 64 of 127 is 50.39 %; Scan Rate 8192 of 16383 is 16.0 of 32
    // Hz; Delay Time 13695 of 16383 is about 835.9, shown as 836 ms; Filter Pitch Track spans -800
    // % to +800 %, so its centre 8192 reads 0 %; Volume Volume reads 100 % per 1024, so 16383
    // rounds to 1600 %.
    const struct
    {
        juce::Slider* knob;
        double value;
        const char* text;
    } cases[] = {
        { &rig.knob ("Filter Cutoff"), 64, "50.39 %" },
        { &rig.knob ("Scan Rate"), 8192, "16.0 Hz" },
        { &rig.knob ("Delay Time"), 13695, "836 ms" },
        { &rig.knob ("Filter Pitch Track"), 8192, "0 %" },
        { &rig.knob ("Scan Amount"), 16383, "2.00" },
        { &rig.knob ("Scan Amount"), 0, "0.00" },
        { &rig.knob ("Volume Volume"), 1024, "100 %" },
        { &rig.knob ("Volume Volume"), 16383, "1600 %" },
        { &rig.knob ("Master Volume"), 12288, "75 %" },
    };

    for (const auto& c : cases)
    {
        // Synchronous notification makes any handler tied to the change run before the tooltip is
        // read.
        c.knob->setValue (c.value, juce::sendNotificationSync);
        EXPECT_EQ (c.knob->getTooltip(), c.text) << c.knob->getName() << " " << c.value;
    }

    // The transposition reads in semitones, from the table as every knob does.
    EXPECT_EQ (ParameterTable::displayText (*ParameterTable::find ("Transpose"), 0), juce::String ("-64 Semitones"));

    // Knobs without a tooltip mode keep an empty tooltip.
    EXPECT_TRUE (rig.knob ("Low Note").getTooltip().isEmpty());
    EXPECT_TRUE (rig.knob ("Transpose").getTooltip().isEmpty());
}

TEST (ParameterViews, EffectChoicesSetTheDelayKnobs)
{
    ViewRig rig;

    rig.chooseEffect ("SHORT DELAY");
    // SHORT DELAY sets time and feedback to 1638 each. That is 1638 = 12 × 128 + 102, so time goes
    // out as cc 12=12 with its low partner cc 44=102, and feedback likewise on 14 and 46. The
    // effect's name leads.
    EXPECT_EQ (rig.sent(), (Sent { "effect SHORT DELAY", "cc 12=12", "cc 44=102", "cc 14=12", "cc 46=102" }));
    EXPECT_EQ (rig.preset().effect, 1);
    EXPECT_EQ (rig.preset().delayTime, 1638);
    EXPECT_EQ (rig.preset().delayFeedback, 1638);

    const struct
    {
        const char* effect;
        int value, time, feedback;
    } cases[] = { { "MED DELAY", 2, 4194, 3277 }, { "LONG DELAY", 3, 11469, 4915 }, { "OFF", 0, 0, 0 } };

    // Each choice writes its effect value into the record and moves both delay knobs; front()
    // checks only that the effect name is sent first.
    for (const auto& c : cases)
    {
        rig.chooseEffect (c.effect);
        EXPECT_EQ (rig.preset().effect, c.value) << c.effect;
        EXPECT_EQ ((int) rig.knob ("Delay Time").getValue(), c.time) << c.effect;
        EXPECT_EQ ((int) rig.knob ("Delay Feedback").getValue(), c.feedback) << c.effect;
        EXPECT_EQ (rig.sent().front(), std::string ("effect ") + c.effect);
    }

    // After "OFF", the first move of a delay knob makes the effect the user's own.
    rig.knob ("Delay Time").setValue (100, juce::sendNotificationSync);
    // 100 is below 128, so the high half is 0 and the low half is 100. The list then shows PRESET
    // with no selected id, and the record's effect becomes 4.
    EXPECT_EQ (rig.sent(), (Sent { "effect PRESET", "cc 12=0", "cc 44=100" }));
    EXPECT_EQ (rig.list ("Effect Name").getText(), "PRESET");
    EXPECT_EQ (rig.list ("Effect Name").getSelectedId(), 0);
    EXPECT_EQ (rig.preset().effect, 4);

    rig.knob ("Delay Time").setValue (200, juce::sendNotificationSync);
    // Already on PRESET, a second move sends no effect message; 200 = 1 × 128 + 72.
    EXPECT_EQ (rig.sent(), (Sent { "cc 12=1", "cc 44=72" }));

    rig.chooseEffect ("LONG DELAY");
    // Discards the LONG DELAY traffic so the check below sees only the feedback move.
    rig.sent();
    rig.knob ("Delay Feedback").setValue (5000, juce::sendNotificationSync);
    // Moving feedback off a chosen delay also switches to PRESET, and only the moved knob's pair
    // follows: 5000 = 39 × 128 + 8.
    EXPECT_EQ (rig.sent(), (Sent { "effect PRESET", "cc 14=39", "cc 46=8" }));
    rig.knob ("Delay Feedback").setValue (5001, juce::sendNotificationSync);
    // 5001 changes only the low half, yet both halves are sent again.
    EXPECT_EQ (rig.sent(), (Sent { "cc 14=39", "cc 46=9" }));
}

TEST (ParameterViews, WaveformsWithoutScanningDimTheScanKnobs)
{
    ViewRig rig;

    // Nonzero scan values are set first, so the reset made by choosing a waveform shows in both
    // the messages and the record; the sent() after them drops this setup.
    rig.knob ("Scan Rate").setValue (5000, juce::sendNotificationSync);
    rig.knob ("Pitch Waveform Scan Rate").setValue (10000, juce::sendNotificationSync);
    rig.sent();

    rig.list ("Waveform").setSelectedId (5, juce::sendNotificationSync); // BRIGHT
    const auto sent = rig.sent();
    // BRIGHT first resets Scan Rate to 0 on cc 9 and 41, then sets Pitch Waveform Scan Rate to its
    // centre 8192 = 64 × 128 on cc 22 and 54. The waveform itself goes last, id 5 sent as value 4.
    EXPECT_EQ (sent, (Sent { "cc 9=0", "cc 41=0", "cc 22=64", "cc 54=0", "cc 90=4" }));
    EXPECT_EQ (rig.preset().scanRate, 0);
    EXPECT_EQ (rig.preset().pitchWaveformScanRate, 8192);
    EXPECT_FALSE (rig.knob ("Scan Rate").isEnabled());
    EXPECT_NEAR (rig.knob ("Scan Rate").getAlpha(), 0.5f, 0.01f); // stored in 8 bits
    // An unused knob's tooltip names its own caption and the waveform, in place of the value
    // reading.
    EXPECT_EQ (rig.knob ("Scan Rate").getTooltip(), "SCAN RATE is not used by BRIGHT waveform");
    EXPECT_EQ (rig.knob ("Scan Position").getTooltip(), "SCAN POS is not used by BRIGHT waveform");
    EXPECT_EQ (rig.knob ("Volume Waveform Scan Amount").getTooltip(), "SCAN AMOUNT is not used by BRIGHT waveform");
    EXPECT_TRUE (rig.knob ("Volume Filter Cutoff").isEnabled());
    EXPECT_TRUE (rig.knob ("Transpose").isEnabled());

    rig.list ("Waveform").setSelectedId (4, juce::sendNotificationSync); // AURORA 1
    // AURORA 1 scans, so only the waveform is sent. The knobs return to full opacity, and their
    // tooltips read the values left by the BRIGHT reset: 0.0 Hz and, for 8192, 0 %.
    EXPECT_EQ (rig.sent(), (Sent { "cc 90=3" }));
    EXPECT_TRUE (rig.knob ("Scan Rate").isEnabled());
    EXPECT_FLOAT_EQ (rig.knob ("Scan Rate").getAlpha(), 1.0f);
    EXPECT_EQ (rig.knob ("Scan Rate").getTooltip(), "0.0 Hz");
    EXPECT_EQ (rig.knob ("Pitch Waveform Scan Rate").getTooltip(), "0 %");

    rig.list ("Waveform").setSelectedId (6, juce::sendNotificationSync); // HOLLOW
    EXPECT_EQ (rig.knob ("Pitch Waveform Scan Rate").getTooltip(), "SCAN RATE is not used by HOLLOW waveform");
    rig.list ("Waveform").setSelectedId (1, juce::sendNotificationSync); // SINE
    // The tooltip names every waveform that leaves the knob unused, not only the selected one,
    // joined with commas and a final "and".
    EXPECT_EQ (rig.knob ("Scan Amount").getTooltip(), "SCAN AMOUNT is not used by SINE, TRIANGLE and SUPER SAW waveforms");
}

TEST (ParameterViews, LoadingShowsThePresetAndSendsOnlyWhatChanged)
{
    ViewRig rig;

    // A device slot: nothing goes out, and the record keeps its scan values.
    BXVandoriumPreset sine;
    sine.waveform = 0;
    sine.scanAmount = 9000;
    sine.pitchWaveformScanAmount = 2000;
    sine.effect = 2;
    // The bank copy is filled directly, so selecting row 3 loads this record as the slot's sound.
    rig.session->getLink().deviceLibrary.presets[3] = sine;
    rig.deviceList().selectRow (3);
    // Selecting a device slot sends only its program change, no controller messages.
    EXPECT_EQ (rig.sent(), (Sent { "pc 3" }));
    // The knob shows 0 and is disabled because SINE does not scan, while the record keeps 9000.
    // The pitch scan amount knob likewise shows its centre 8192 while the record keeps 2000.
    EXPECT_EQ (rig.knob ("Scan Amount").getValue(), 0.0);
    EXPECT_FALSE (rig.knob ("Scan Amount").isEnabled());
    EXPECT_EQ (rig.preset().scanAmount, 9000);
    EXPECT_EQ (rig.knob ("Pitch Waveform Scan Amount").getValue(), 8192.0);
    EXPECT_EQ (rig.preset().pitchWaveformScanAmount, 2000);
    EXPECT_EQ (rig.list ("Effect Name").getText(), "MED DELAY");
    // Effect 2 shows MED DELAY under id 3: the ids run one above the effect value.
    EXPECT_EQ (rig.list ("Effect Name").getSelectedId(), 3);

    // A library preset that differs from the current one only in its cutoff.
    ViewRig fresh;
    BXVandoriumPreset plain, changed;
    changed.filterCutoff = 64;
    changed.name = "DARKER";
    fresh.useLibrary ("MINE", { plain, changed });
    // Row 0 is loaded first and its traffic discarded, so the check after row 1 sees only what
    // differs from it.
    fresh.libraryList().selectRow (0);
    fresh.sent();
    fresh.libraryList().selectRow (1);
    // Only the name and the one changed field go out; Filter Cutoff is a single 7-bit controller.
    EXPECT_EQ (fresh.sent(), (Sent { "name DARKER", "cc 74=64" }));
    EXPECT_EQ (fresh.knob ("Filter Cutoff").getTooltip(), "50.39 %");
    EXPECT_EQ (fresh.list ("Effect Name").getText(), "PRESET");
    EXPECT_EQ (fresh.list ("Effect Name").getSelectedId(), 0);
}

TEST (ParameterViews, TranspositionAndTheNoteRange)
{
    ViewRig rig;

    // The label adds an explicit sign to value - 64: 0 gives -64, 64 gives +0, 127 gives +63.
    for (const auto& [value, text] : { std::pair { 0, "-64 SEMITONES" }, std::pair { 64, "+0 SEMITONES" }, std::pair { 127, "+63 SEMITONES" } })
    {
        BXVandoriumPreset p;
        p.transpose = (juce::uint8) value;
        // Even without notification, loading a preset refreshes the label.
        rig.session->loadPresetIntoEditor (p, juce::dontSendNotification);
        EXPECT_EQ (rig.label ("Transpose Label").getText(), text);
    }

    // Set silently to 64, so the next move is a one-step change yielding a single message.
    rig.knob ("Transpose").setValue (64, juce::dontSendNotification);
    rig.sent();
    rig.knob ("Transpose").setValue (65, juce::sendNotificationSync);
    EXPECT_EQ (rig.label ("Transpose Label").getText(), "+1 SEMITONES");
    EXPECT_EQ (rig.preset().transpose, 65);
    // Transpose travels as one 7-bit controller, and its knob has no tooltip.
    EXPECT_EQ (rig.sent(), (Sent { "cc 102=65" }));
    EXPECT_TRUE (rig.knob ("Transpose").getTooltip().isEmpty());

    // Double-click returns a modulation knob to its centre.
    rig.knob ("Volume Filter Cutoff").setValue (100, juce::dontSendNotification);
    // The centre is 8192 = 64 × 128, hence cc 27=64 and cc 59=0.
    rig.knob ("Volume Filter Cutoff").setValue (rig.knob ("Volume Filter Cutoff").getDoubleClickReturnValue(), juce::sendNotificationSync);
    EXPECT_EQ (rig.sent(), (Sent { "cc 27=64", "cc 59=0" }));
    // Volume Volume has no return value, so a double-click leaves it where it is.
    EXPECT_FALSE (rig.knob ("Volume Volume").isDoubleClickReturnEnabled());

    EXPECT_EQ (rig.label ("Low Note Label").getText(), "LO NOTE:C 1");
    EXPECT_EQ (rig.label ("High Note Label").getText(), "HI NOTE:D 8");

    rig.knob ("High Note").setValue (60, juce::sendNotificationSync);
    EXPECT_EQ (rig.label ("High Note Label").getText(), "HI NOTE:C 4");
    EXPECT_EQ (rig.sent(), (Sent { "cc 88=60" }));

    // Dragged past the high note, the low note is held there: 60, never 70.
    rig.knob ("Low Note").setValue (70, juce::sendNotificationSync);
    // The predicate never holds, so the pump runs to its limit of 50 and lets queued work finish
    // before the knob is read.
    pumpUntil ([]
               { return false; },
               50);
    EXPECT_EQ (rig.knob ("Low Note").getValue(), 60.0);
    EXPECT_EQ (rig.label ("Low Note Label").getText(), "LO NOTE:C 4");
    // Only the held value 60 goes out; 70 is never sent.
    EXPECT_EQ (rig.sent(), (Sent { "cc 87=60" }));

    // And the other way round.
    rig.knob ("High Note").setValue (50, juce::sendNotificationSync);
    EXPECT_EQ (rig.knob ("High Note").getValue(), 60.0);
    // High Note was already 60, yet the same controller message is sent again after being held.
    EXPECT_EQ (rig.sent(), (Sent { "cc 88=60" }));

    // 12289 is set silently so that 12288 is a real change; 12288 = 96 × 128, so the high half is
    // 96 and the low half 0.
    rig.knob ("Master Volume").setValue (12289, juce::dontSendNotification);
    rig.knob ("Master Volume").setValue (12288, juce::sendNotificationSync);
    EXPECT_EQ (rig.sent(), (Sent { "cc 7=96", "cc 39=0" }));
}

TEST (ParameterViews, NoteReadOutsFollowTheTranspositionOnNewerFirmware)
{
    BXVandoriumPreset preset;
    // 76 is 12 above the centre of 64, one octave up.
    preset.transpose = 76;

    const struct
    {
        const char* firmware;
        const char* low;
        const char* high;
    } cases[] = { { "", "LO NOTE:C 1", "HI NOTE:D 8" }, { "v1.0.9", "LO NOTE:C 1", "HI NOTE:D 8" }, { "v1.1.0", "LO NOTE:C 2", "HI NOTE:D 9" }, { "v1.2.3", "LO NOTE:C 2", "HI NOTE:D 9" } };

    // Worked: 24 reads C 1 (24 / 12 - 1 = 1) and 110 = 9 × 12 + 2 reads D 8. From v1.1.0 on, the
    // read-outs add the transposition, so 36 reads C 2 and 122 reads D 9. An empty version and
    // v1.0.9 keep the plain notes.
    for (const auto& c : cases)
    {
        EXPECT_EQ (GlobalViewComponent::noteLabelText ("LO NOTE", 24, &preset, c.firmware), c.low) << c.firmware;
        EXPECT_EQ (GlobalViewComponent::noteLabelText ("HI NOTE", 110, &preset, c.firmware), c.high) << c.firmware;
    }

    // A version string becomes major × 10000 + minor × 100 + patch, so v1.1.0 is 10100 and v1.0.9
    // is 10009.
    EXPECT_EQ (GlobalViewComponent::versionNumber ("v1.1.0"), 10100);
    EXPECT_EQ (GlobalViewComponent::versionNumber ("v1.0.9"), 10009);
    // Without a preset there is nothing to shift by, even on newer firmware.
    EXPECT_EQ (GlobalViewComponent::noteLabelText ("LO NOTE", 24, nullptr, "v1.1.0"), "LO NOTE:C 1");

    // Loading a preset refreshes the read-outs, not the knobs (the
    // simulated instrument reports v1.1.0).
    ViewRig rig;
    // Syncing with the simulated instrument sets the firmware version the read-outs are compared
    // against.
    rig.session->advanceSync();
    ASSERT_TRUE (rig.waitForSyncToFinish());
    ASSERT_EQ (rig.session->getFirmwareVersion(), "v1.1.0");
    rig.session->loadPresetIntoEditor (preset, juce::dontSendNotification);
    EXPECT_EQ (rig.label ("Low Note Label").getText(), "LO NOTE:C 2");
    EXPECT_EQ (rig.knob ("Low Note").getValue(), 24.0);
}

TEST (ParameterViews, ViewLayoutScalesItsDesignRectangles)
{
    // scaled is checked on the Scale list's design rectangle at 0.75; the built view's bounds
    // below are checked as fixed pixel rectangles of their own.
    const auto scale = DesignLayout::scaled (DesignLayout::boundsOf (DesignLayout::Basic::children, "Scale"), 0.75f);
    EXPECT_EQ (scale, juce::Rectangle<int> (23, 28, 85, 29));

    ViewRig rig;
    EXPECT_EQ (rig.list ("Scale").getBounds(), juce::Rectangle<int> (31, 38, 112, 38));
    EXPECT_EQ (rig.label ("Transpose Label").getBounds(), juce::Rectangle<int> (413, 423, 128, 38));
    EXPECT_EQ (rig.knob ("High Note").getBounds(), juce::Rectangle<int> (466, 58, 70, 70));
}

TEST (ParameterViews, EditsInEveryViewSurviveAQuickSaveAndASync)
{
    ViewRig rig;
    // Device slot 2 is selected first, giving the quick save its target.
    rig.deviceList().selectRow (2);

    rig.knob ("Filter Cutoff").setValue (40, juce::sendNotificationSync);
    rig.list ("Scale").setSelectedId (10, juce::sendNotificationSync);
    rig.knob ("Scan Position").setValue (7000, juce::sendNotificationSync);
    rig.knob ("Volume Filter Resonance").setValue (12000, juce::sendNotificationSync);
    rig.knob ("Transpose").setValue (52, juce::sendNotificationSync);
    rig.knob ("Master Volume").setValue (9000, juce::sendNotificationSync);
    // A lower-case name; the slot later holds it upper-cased.
    rig.nameDisplay().setText ("my edit", juce::sendNotificationSync);

    // A single YES answers the quick save's confirmation.
    rig.dialogs.confirmations = { true };
    rig.session->quickSavePreset();

    // The sync reads the bank back from the instrument, so each field checked below has made the
    // round trip.
    rig.session->advanceSync();
    ASSERT_TRUE (rig.waitForSyncToFinish());

    const auto& slot = rig.session->getLink().deviceLibrary.presets[2];
    EXPECT_EQ (slot.name, "MY EDIT");
    EXPECT_EQ (slot.filterCutoff, 40);
    // Scale id 10 is stored as 9, one below the id.
    EXPECT_EQ (slot.scale, 9);
    EXPECT_EQ (slot.scanPosition, 7000);
    EXPECT_EQ (slot.volumeFilterResonance, 12000);
    EXPECT_EQ (slot.transpose, 52);
    // After the sync the device list shows 32 rows.
    EXPECT_EQ (rig.deviceList().getModel()->getNumRows(), 32);
}

TEST (ParameterViews, KeysTurnAKnobByAStepSizedToItsRange)
{
    using juce::KeyPress;
    const auto shift = juce::ModifierKeys::shiftModifier;
    const struct
    {
        KeyPress key;
        int minimum, maximum, current;
        std::optional<int> expected;
    } cases[] = {
        { KeyPress (KeyPress::upKey), 0, 127, 60, 61 },
        { KeyPress (KeyPress::leftKey), 0, 127, 0, 0 },
        { KeyPress (KeyPress::rightKey), 0, 16383, 8192, 8192 + 128 },
        { KeyPress (KeyPress::downKey, shift, 0), 0, 16383, 8192, 8191 },
        { KeyPress (KeyPress::pageUpKey), 0, 127, 120, 127 },
        { KeyPress (KeyPress::pageDownKey), -64, 63, 0, -10 },
        { KeyPress (KeyPress::homeKey), -64, 63, 5, -64 },
        { KeyPress (KeyPress::endKey), 0, 16383, 5, 16383 },
        { KeyPress ('a'), 0, 127, 5, std::nullopt },
        { KeyPress (KeyPress::upKey, juce::ModifierKeys::commandModifier, 0), 0, 127, 5, std::nullopt },
    };

    // Worked steps: arrows move 1 on 0..127 and 128 on 0..16383, and shift narrows the step to 1.
    // Page keys move 10, held at the range's ends, so 120 goes to 127. Home and End jump to the
    // ends. Unhandled keys, command-modified arrows included, give nullopt.
    for (const auto& c : cases)
        EXPECT_EQ (ParameterControls::valueAfterKey (c.key, c.minimum, c.maximum, c.current), c.expected) << c.key.getTextDescription();

    // Every knob of the window takes the keyboard: Tab reaches it.
    EditorTestRig rig;
    int knobs = 0;

    // A std::function lets the lambda call itself to walk the whole component tree.
    std::function<void (juce::Component&)> visit = [&] (juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* knob = dynamic_cast<juce::Slider*> (child))
            {
                ++knobs;
                EXPECT_TRUE (knob->getWantsKeyboardFocus()) << knob->getName();
            }

            visit (*child);
        }
    };

    visit (*rig.main);
    // Requiring at least 20 knobs keeps an empty walk from passing.
    EXPECT_GE (knobs, 20);
}

TEST (ParameterViews, EveryControlStartsAtItsDefaultAndADoubleClickReturnsWhereTheTableSays)
{
    ViewRig rig;
    const BXVandoriumPreset record;

    for (const auto& parameter : ParameterTable::parameters())
    {
        SCOPED_TRACE (parameter.controlName);
        // The current sound shows each parameter at its default before anything is touched.
        EXPECT_EQ (rig.session->getSound().shownValue (parameter), parameter.defaultValue);

        // The default record, but that the volume modulation starts a step below it.
        if (const auto* field = ParameterTable::fieldOf (parameter))
        {
            EXPECT_EQ (field->get (record) - (juce::String (parameter.controlName) == "Volume Volume" ? 1 : 0), parameter.defaultValue);
        }

        // A parameter with a knob is checked on its value and double-click return; any other is a
        // list.
        if (auto* knob = findComponent<juce::Slider> (*rig.main, parameter.controlName))
        {
            EXPECT_EQ ((int) knob->getValue(), parameter.defaultValue);
            EXPECT_EQ (knob->isDoubleClickReturnEnabled(), parameter.returnValue.has_value());

            if (parameter.returnValue.has_value())
            {
                EXPECT_EQ ((int) knob->getDoubleClickReturnValue(), *parameter.returnValue);
            }
        }
        else
        {
            auto& list = rig.list (parameter.controlName);
            // A default beyond the last item shows PRESET, the text a list shows with nothing
            // selected.
            const auto isItem = parameter.defaultValue < list.getNumItems();
            EXPECT_EQ (list.getText(), isItem ? list.getItemText (parameter.defaultValue) : juce::String ("PRESET"));
        }
    }
}
