/*
 * Times the editor against a virtual MIDI port: loading presets, repainting the main window at
 * three zooms, knob moves down to the MIDI bytes, undo and redo of a load, what the sound history
 * adds to a knob move, and the heap 10,000 history steps take. An output-port callback counts each
 * MIDI message sent, which gives message counts per operation next to the times. viewMove, the
 * windowed gesture figure, outlives its block so the windowless blocks can turn the history's
 * share into a ratio. The last two blocks run on a SteppedClock, so the code decides when moves
 * fall into separate history steps.
 */
#include "EditorBench.h"

#include <malloc.h>

#include "BenchUtil.h"

#include "device/SimulatedInstrument.h"
#include "device/VirtualMidiBackend.h"
#include "editor/FindComponent.h"
#include "editor/MainComponent.h"
#include "model/ParameterTable.h"
#include "session/SilentUserDialogs.h"

namespace
{
/** Time that moves on only when told, so that every knob move is a step of its own. */
struct SteppedClock final : public Scheduler
{
    // Work runs at once whatever the delay, and now() reports only what the benchmark has put into
    // time.
    void callAfter (int, std::function<void()> work) override { work(); }
    juce::uint32 now() const override { return time; }
    juce::uint32 time = 0;
};

/** Bytes the heap hands out now (glibc). */
size_t heapBytesInUse()
{
    // uordblks counts bytes in allocated chunks, so the difference of two readings is what was
    // allocated in between and not freed.
    return mallinfo2().uordblks;
}

/** Two presets that differ in every control the views show. */
std::pair<BXVandoriumPreset, BXVandoriumPreset> contrastingPresets()
{
    // Each pair of values is set apart so that alternating loads move the controls the views show.
    BXVandoriumPreset a, b;
    a.name = "FIRST";
    b.name = "SECOND";
    a.waveform = 3;
    b.waveform = 6;
    a.volume = 40, b.volume = 90;
    a.scale = 2, b.scale = 7;
    a.rootNote = 1, b.rootNote = 9;
    a.pitchCorrection = 10, b.pitchCorrection = 100;
    a.scanRate = 1000, b.scanRate = 9000;
    a.scanAmount = 2000, b.scanAmount = 12000;
    a.scanPosition = 3000, b.scanPosition = 11000;
    a.filterType = 2, b.filterType = 3;
    a.filterCutoff = 30, b.filterCutoff = 100;
    a.filterResonance = 10, b.filterResonance = 90;
    a.filterPitchTrack = 4000, b.filterPitchTrack = 12000;
    a.effect = 4, b.effect = 4;
    a.delayTime = 2000, b.delayTime = 9000;
    a.delayFeedback = 3000, b.delayFeedback = 10000;
    a.effectMix = 20, b.effectMix = 80;
    a.volumeWaveformScanAmount = 4000, b.volumeWaveformScanAmount = 12000;
    a.volumeWaveformScanRate = 4000, b.volumeWaveformScanRate = 12000;
    a.volumeFilterResonance = 4000, b.volumeFilterResonance = 12000;
    a.volumeFilterCutoff = 4000, b.volumeFilterCutoff = 12000;
    a.volumeVolume = 500, b.volumeVolume = 3000;
    a.pitchFilterResonance = 4000, b.pitchFilterResonance = 12000;
    a.pitchWaveformScanAmount = 4000, b.pitchWaveformScanAmount = 12000;
    a.pitchWaveformScanRate = 4000, b.pitchWaveformScanRate = 12000;
    a.transpose = 50, b.transpose = 80;
    return { a, b };
}
} // namespace

void runEditorBenchmarks()
{
    // The Uuid keeps this folder apart from other runs; it is deleted at the end.
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("vandorium-bench-" + juce::Uuid().toString());
    EditorSettings settings;
    settings.load ({ folder.getChildFile ("appdata"), folder.getChildFile ("documents"), folder.getChildFile ("Resources"), {} });

    VirtualMidiBackend backend;
    std::atomic<int> messages { 0 };
    backend.addInputPort ("Brax Vandorium");
    // The callback counts each message the editor sends to the device; the figures divide this
    // count per operation.
    backend.addOutputPort ("Brax Vandorium", [&] (const juce::MidiMessage&)
                           { ++messages; });
    DevicePorts ports (backend);
    SilentUserDialogs dialogs;
    InstantScheduler scheduler;

    double viewMove = 0.0;
    constexpr int viewMoves = 2000;

    {
        EditorSession session ({ ports, settings, dialogs, scheduler });
        MainComponent main (session);
        session.openDevicePorts();

        const auto [first, second] = contrastingPresets();
        constexpr int loads = 200;
        messages = 0;

        const auto time = medianMilliseconds (5, [&]
                                              {
                                                  // Alternating the two presets makes each load differ
                                                  // from the one before, so controls change rather
                                                  // than being set to what they already hold.
                                                  for (int i = 0; i < loads; ++i)
                                                      session.loadPresetIntoEditor (i % 2 == 0 ? first : second, juce::sendNotificationSync); });

        std::cout << "Editor\n";
        printFigure ("load a library preset, every control changes (target < 2)", time / loads, "ms");
        // Dividing by 5 × 200 takes five timed runs of 200 loads: 3000 messages print as 3 per
        // load.
        printFigure ("  MIDI messages sent per load", (double) messages.load() / (5.0 * loads), "");

        // A full repaint of the window as the screen gets it at three zooms:
        // every child drawn into the window's pixels (the pictures of that
        // density decoded by a first drawing).
        for (const auto zoom : { 1.0f, 1.5f, 2.0f })
        {
            // The image is the window's size times the zoom: an 800 × 500 window at 1.5 gives 1200
            // × 750 pixels, and the transform draws the window into it at that scale.
            juce::Image pixels (juce::Image::RGB, juce::roundToInt ((float) main.getWidth() * zoom), juce::roundToInt ((float) main.getHeight() * zoom), true);
            const auto paintAll = [&]
            {
                juce::Graphics g (pixels);
                g.addTransform (juce::AffineTransform::scale (zoom));
                main.paintEntireComponent (g, true);
            };

            paintAll();
            printFigure ("full repaint of the main window at " + juce::String (juce::roundToInt (zoom * 100.0f)) + " % (target < 8)", medianMilliseconds (15, paintAll), "ms");
        }

        // A knob turned as the mouse turns it, up to the bytes on the port:
        // a 14-bit knob (two controllers) and a 7-bit one.
        for (const auto* name : { "Filter Pitch Track", "Filter Cutoff" })
        {
            auto* knob = findComponent<juce::Slider> (main, name);
            constexpr int moves = 2000;
            messages = 0;

            const auto moveTime = medianMilliseconds (5, [&]
                                                      {
                                                          // Values cycle from minimum + 1 to minimum + 100, so
                                                          // each call sets a value different from the one
                                                          // before, even at the wrap from +100 back to +1, and
                                                          // the slider notifies on each move.
                                                          for (int i = 0; i < moves; ++i)
                                                              knob->setValue (knob->getMinimum() + 1 + (i % 100), juce::sendNotificationSync); });

            // Milliseconds per move times 1000 gives microseconds: 10 ms for 2000 moves prints as
            // 5 us.
            printFigure ("move \"" + juce::String (name) + "\" to its bytes (target < 20)", 1000.0 * moveTime / moves, "us");
            printFigure ("  MIDI messages sent per move", (double) messages.load() / (5.0 * moves), "");
        }

        std::cout << "History\n";

        // A knob turned with the mouse (one gesture, one step), up to the bytes.
        {
            auto* knob = findComponent<juce::Slider> (main, "Filter Cutoff");
            viewMove = medianMilliseconds (9, [&]
                                           {
                                               // Bracketing all 2000 moves in one gesture makes
                                               // them a single history step; viewMove keeps the
                                               // milliseconds per move for the ratios further down.
                                               session.beginGesture();
                                               for (int i = 0; i < viewMoves; ++i)
                                                   knob->setValue (knob->getMinimum() + 1 + (i % 100), juce::sendNotificationSync);
                                               session.endGesture(); })
                       / viewMoves;
            printFigure ("move \"Filter Cutoff\" to its bytes in a gesture, history on", 1000.0 * viewMove, "us");
        }

        // Two loads in a row leave a load to undo: each undo goes back to the first preset, and
        // each redo returns to the second.
        session.loadPresetIntoEditor (first, juce::sendNotificationSync);
        session.loadPresetIntoEditor (second, juce::sendNotificationSync);
        constexpr int rounds = 200;
        double undoTime = 0.0, redoTime = 0.0;
        messages = 0;

        for (int i = 0; i < rounds; ++i)
        {
            // Undo and redo are timed separately, and each round adds its own elapsed milliseconds
            // to each total.
            auto start = juce::Time::getMillisecondCounterHiRes();
            session.undo();
            undoTime += juce::Time::getMillisecondCounterHiRes() - start;
            start = juce::Time::getMillisecondCounterHiRes();
            session.redo();
            redoTime += juce::Time::getMillisecondCounterHiRes() - start;
        }

        printFigure ("undo of a load, the whole preset sent (target < 1)", undoTime / rounds, "ms");
        printFigure ("redo of a load (target < 1)", redoTime / rounds, "ms");
        printFigure ("  MIDI messages sent per undo and redo", (double) messages.load() / (2.0 * rounds), "");
    }

    {
        // Without a window: a knob move through the session (a step recorded
        // each time) against the same move on a bare sound with no history.
        SteppedClock clock;
        EditorSession session ({ ports, settings, dialogs, clock });
        session.openDevicePorts();
        // A bare sound on the session's sender reaches the same port with no history; it is the
        // baseline for the session's move.
        CurrentSound bare (session.getSender());
        const auto* cutoff = ParameterTable::find ("Filter Cutoff");
        constexpr int moves = 2000;

        const auto moveBare = [&]
        {
            for (int i = 0; i < moves; ++i)
                bare.setParameter (*cutoff, 1 + (i % 100));
        };

        // What the history adds to a move of a gesture: the session's move
        // (no window listens) against the same move on a bare sound.
        const auto [sessionMove, bareMove] = fastestOfPaired (
            9, [&]
            {
                                                                  session.beginGesture();

                                                                  for (int i = 0; i < moves; ++i)
                                                                      session.setParameter (*cutoff, 1 + (i % 100));

                                                                  session.endGesture(); },
            moveBare);
        // Extra milliseconds per move of the session over the bare sound, floored at zero because
        // noise can make the session look faster: 6 ms against 4 ms over 2000 moves gives 0.001
        // ms, printed as 1 us.
        const auto share = std::max (0.0, (sessionMove - bareMove) / moves);
        printFigure ("the history's share of that gesture move", 1000.0 * share, "us");
        // The windowed gesture move divided by that move less the history's share: 0.010 ms with a
        // 0.001 ms share gives 0.010 / 0.009 ≈ 1.11. The 1e-9 floor keeps the denominator above
        // zero.
        printFigure ("  the move against the same without history (target < 1.2)", viewMove / std::max (1.0e-9, viewMove - share), "x");

        // Every move a step of its own: the moves lie further apart than a burst.
        const auto [withHistory, without] = fastestOfPaired (
            9, [&]
            {
                                                                 for (int i = 0; i < moves; ++i)
                                                                 {
                                                                     // The clock moves only here, so each move falls past
                                                                     // burstMs from the one before and records its own
                                                                     // step.
                                                                     clock.time += SoundHistory::burstMs + 1;
                                                                     session.setParameter (*cutoff, 1 + (i % 100));
                                                                 } },
            moveBare);
        const auto worstShare = std::max (0.0, (withHistory - without) / moves);
        printFigure ("the history's share when every move is a step (worst case)", 1000.0 * worstShare, "us");
        printFigure ("  the move against the same without history", viewMove / std::max (1.0e-9, viewMove - worstShare), "x");
    }

    {
        // A fresh session: 10,000 knob steps, each its own.
        SteppedClock clock;
        EditorSession session ({ ports, settings, dialogs, clock });
        const auto* cutoff = ParameterTable::find ("Filter Cutoff");
        malloc_trim (0);
        // The baseline is read before the first step, so the difference covers what the 10,000
        // steps leave allocated.
        const auto before = heapBytesInUse();

        for (int i = 0; i < 10000; ++i)
        {
            clock.time += SoundHistory::burstMs + 1;
            // Alternating 10 and 20 changes the value at each step, so no step repeats the value
            // before it.
            session.setParameter (*cutoff, i % 2 == 0 ? 10 : 20);
        }

        const auto after = heapBytesInUse();
        // Bytes to MiB: 3,145,728 bytes print as 3.
        printFigure ("10,000 knob steps in the history (target < 5)", (double) (after - before) / (1024.0 * 1024.0), "MB");
        // The history's own count shows how many of the 10,000 steps it holds.
        printFigure ("  steps kept", session.getHistory().getNumSteps(), "");
    }

    folder.deleteRecursively();
}
