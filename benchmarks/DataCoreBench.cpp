/*
 * Builds a temporary library of 10,000 presets with seeded random field values, then prints
 * timings for loading it, saving it, saving over another program's change, and encoding and
 * decoding a 32-preset bank dump. Most figures are timed together with a lower-level operation on
 * the same file, and the ratio of the two is printed. The library is saved once before any timing,
 * so every load and read works on a real file. The temporary folder is removed at the end.
 */
#include "DataCoreBench.h"

#include "BenchUtil.h"

#include "model/BXVandoriumLibrary.h"
#include "model/BankDump.h"
#include "model/PresetFields.h"
#include "platform/SafeFileReader.h"
#include "model/SafeFileWriter.h"
#include "model/XmlFile.h"

void runDataCoreBenchmarks()
{
    constexpr int numPresets = 10000;

    // getNonexistentChildFile picks an unused name under the temp folder, so runs never share a
    // folder.
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                            .getNonexistentChildFile ("vandorium-bench-", "", false);
    folder.createDirectory();
    const auto file = folder.getChildFile ("BENCH.vandorium");

    // The fixed seed gives the same preset values, and so the same file size, on every run.
    juce::Random random (42);
    BXVandoriumLibrary library (file.getFullPathName(), false);

    for (int i = 0; i < numPresets; ++i)
    {
        BXVandoriumPreset preset;
        preset.name = "PRESET & " + juce::String (i);

        // Values run from 0 to the field's maximum, capped at 16383: a field with maximum 127 gets
        // 0..127, and one with 20000 gets 0..16383.
        for (const auto& field : presetFields())
            field.set (preset, random.nextInt (std::min (field.maximum, 16383) + 1));

        library.presets.push_back (preset);
    }

    // This save writes the file that the load, parse and read timings below open.
    library.save();
    const auto text = library.toFileText();

    // Integer division: a file of 2,500,000 bytes prints as 2441 KiB.
    std::cout << "Library of " << numPresets << " presets (" << file.getSize() / 1024 << " KiB), fastest of 15 paired runs\n";

    // The two results bind in the order of the two lambdas, which is the order the labels below
    // print them in.
    const auto [load, oldFloor] = fastestOfPaired (
        15, [&]
        { BXVandoriumLibrary loaded (file.getFullPathName(), false); },
        [&]
        { auto xml = juce::XmlDocument::parse (file); });
    const auto [bareParse, readOnly] = fastestOfPaired (
        15, [&]
        {
                                                            XmlFile xml;
                                                            xml.load (file); },
        [&]
        { readWholeFile (file, XmlFile::maxFileBytes); });
    printFigure ("load (read, parse, decode 10,000 presets)", load, "ms");
    printFigure ("old floor: XmlDocument::parse of the file", oldFloor, "ms");
    printFigure ("load / old floor (target < 1.0)", load / oldFloor, "x");
    printFigure ("  of which reading the file", readOnly, "ms");
    printFigure ("  of which reading and parsing (pugixml)", bareParse, "ms");

    // The bytes are built once, so the durable floor times only the write and not the building of
    // the text.
    const auto bytes = library.toFileBytes();
    const auto [save, durableFloor] = fastestOfPaired (
        15, [&]
        { library.save(); },
        [&]
        { replaceFileContent (file, bytes.data(), bytes.size()); });
    printFigure ("save (text, durable write, read-back check)", save, "ms");
    printFigure ("floor: durable write of the same bytes", durableFloor, "ms");
    printFigure ("save / durable floor (target <= 2.0)", save / durableFloor, "x");
    printFigure ("  of which building the text", medianMilliseconds (9, [&]
                                                                     { library.toFileBytes(); }),
                 "ms");
    printFigure ("  of which the read-back check (read and parse)", medianMilliseconds (9, [&]
                                                                                        {
                                                                                           XmlFile xml;
                                                                                           xml.load (file, XmlFile::Detail::structure); }),
                 "ms");
    {
        // Another program added a preset since this copy read the file: the
        // save reads it again and applies its own change to it. Against
        // reading the file again by hand before a plain save.
        const auto path = file.getFullPathName();
        // Each call appends a default preset to the file on disk, so the file grows by one preset
        // per call.
        auto outsideChange = [&path]
        {
            BXVandoriumLibrary outside (path, false);
            outside.presets.emplace_back();
            outside.save();
        };
        const auto [merging, reloading] = fastestOfPaired (
            9, [&]
            {
                BXVandoriumLibrary mine (path, false);
                // The outside change lands after mine has read the file, so mine's copy is out of
                // date when it saves.
                outsideChange();
                // Flipping the lowest bit makes mine's preset differ from what is on disk, so the
                // save has a change of its own to write.
                mine.presets.front().volume ^= 1;
                mine.save(); },
            [&]
            {
                BXVandoriumLibrary mine (path, false);
                outsideChange();
                // The reload picks up the outside preset before the same edit is made.
                mine = BXVandoriumLibrary (path, false);
                mine.presets.front().volume ^= 1;
                mine.save(); });
        printFigure ("save over another program's change (re-read, merge), with that change", merging, "ms");
        printFigure ("  the same with a full reload before a plain save", reloading, "ms");
    }
    printFigure ("floor: File::replaceWithText, not synced", medianMilliseconds (9, [&]
                                                                                 { file.replaceWithText (text, false, false, nullptr); }),
                 "ms");

    // The first 32 presets of the generated library form the bank.
    std::vector<BXVandoriumPreset> bank (library.presets.begin(), library.presets.begin() + 32);
    juce::MemoryBlock payload;
    constexpr int repeats = 1000;

    const auto encode = medianMilliseconds (5, [&]
                                            { for (int i = 0; i < repeats; ++i) payload = encodeBankDump (bank); });
    const auto decode = medianMilliseconds (5, [&]
                                            { for (int i = 0; i < repeats; ++i) decodeBankDump (payload); });
    // Each figure covers 1000 calls, so ms * 1000 / 1000 gives microseconds per call: 12 ms for
    // the batch prints as 12 us.
    printFigure ("encodeBankDump, 32 presets", encode * 1000.0 / repeats, "us");
    printFigure ("decodeBankDump, 32 presets", decode * 1000.0 / repeats, "us");

    folder.deleteRecursively();
}
