// A whole preset on its way to the instrument: what each path sends, message
// by message. A preview, a drop and an undone load send every value of the
// preset; a load sends what differs from what the instrument was last sent,
// as the user's own moves would.

#include "support/EditorTestRig.h"
#include "support/SentMessages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
/** BRIGHT, which does not scan, with scan values of its own, a named delay
    with delay values of its own, and a scale past the list's end.
*/
BXVandoriumPreset brightWithAShortDelay()
{
    BXVandoriumPreset p;
    p.name = "BRIGHT ONE";
    p.volume = 99;
    p.scale = 30;
    p.waveform = 4;
    p.scanRate = 5000;
    p.scanPosition = 6000;
    p.filterCutoff = 33;
    p.effect = 1;
    p.delayTime = 4000;
    p.delayFeedback = 9000;
    p.pitchWaveformScanRate = 10000;
    p.transpose = 70;
    return p;
}

struct SendingRig : EditorTestRig
{
    SendingRig()
    {
        // The instrument starts on a scanning sound with scan knobs turned.
        session->setParameter ("Scan Rate", 700);
        session->setParameter ("Volume Waveform Scan Amount", 9000);
        takeReceived();
    }

    Sent sent() { return describeSent (takeReceived()); }
};

// The preset's every value, in the parameter table's order.
const Sent everyValueOfBright { "name BRIGHT ONE", "cc 103=99", "cc 85=21", "cc 86=0", "cc 84=0", "cc 90=4", "cc 9=0", "cc 41=0", "cc 20=0", "cc 52=0", "cc 21=0", "cc 53=0", "cc 80=1", "cc 74=33", "cc 71=0", "cc 29=64", "cc 61=0", "effect SHORT DELAY", "cc 12=31", "cc 44=32", "cc 14=70", "cc 46=40", "cc 91=0", "cc 25=64", "cc 57=0", "cc 23=64", "cc 55=0", "cc 28=64", "cc 60=0", "cc 27=64", "cc 59=0", "cc 26=8", "cc 58=0", "cc 30=64", "cc 62=0", "cc 24=64", "cc 56=0", "cc 22=64", "cc 54=0", "cc 102=70" };
} // namespace

TEST (PresetSending, APreviewSendsEveryValueInTheTablesOrder)
{
    SendingRig rig;
    rig.session->previewPreset (brightWithAShortDelay());
    EXPECT_EQ (rig.sent(), everyValueOfBright);
}

TEST (PresetSending, ALoadSendsWhatDiffersAsTheUsersMovesWould)
{
    SendingRig rig;
    rig.session->loadPresetIntoEditor (brightWithAShortDelay(), juce::sendNotificationSync);

    // The scan knobs come to rest before the waveform that does not use them;
    // the named delay sets the delay knobs, and the preset's own delay values
    // then make the effect "PRESET".
    EXPECT_EQ (rig.sent(), (Sent { "name BRIGHT ONE", "cc 103=99", "cc 85=21", "cc 9=0", "cc 41=0", "cc 25=64", "cc 57=0", "cc 90=4", "cc 74=33", "effect SHORT DELAY", "cc 12=12", "cc 44=102", "cc 14=12", "cc 46=102", "effect PRESET", "cc 12=31", "cc 44=32", "cc 14=70", "cc 46=40", "cc 26=8", "cc 58=0", "cc 102=70" }));
    EXPECT_EQ (rig.preset().effect, 4);
}

TEST (PresetSending, AnUndoneLoadSendsEveryValue)
{
    SendingRig rig;
    rig.session->loadPresetIntoEditor (brightWithAShortDelay(), juce::sendNotificationSync);
    BXVandoriumPreset other;
    other.name = "OTHER";
    rig.session->loadPresetIntoEditor (other, juce::sendNotificationSync);
    rig.takeReceived();

    // The sound as the load left it: its effect is "PRESET".
    rig.session->undo();
    auto expected = everyValueOfBright;
    std::replace (expected.begin(), expected.end(), std::string ("effect SHORT DELAY"), std::string ("effect PRESET"));
    EXPECT_EQ (rig.sent(), expected);
}
