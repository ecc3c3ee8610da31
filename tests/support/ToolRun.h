#pragma once

#include "BuiltFiles.h"
#include "TempFolder.h"

#include "model/BXVandoriumLibrary.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

/** What a run of the built companion gave. */
struct ToolResult
{
    int exitCode = -1;
    juce::String output;
    bool ended = true; // false: it had not ended in time and was killed
};

/** Runs the built companion and gives its exit status and output (standard
    output only by default: debug builds print a banner on standard error).
*/
inline ToolResult runTool (const juce::StringArray& arguments, int streams = juce::ChildProcess::wantStdOut)
{
    juce::StringArray command { builtFile (VANDORIUM_TOOL_PATH).getFullPathName() };
    command.addArray (arguments);

    juce::ChildProcess process;

    if (! process.start (command, streams))
        return {};

    ToolResult result;
    result.output = process.readAllProcessOutput();
    process.waitForProcessToFinish (10000);

    // On Windows the framework stops reading when it finds the process gone,
    // which may be before it has read the last of the output.
    result.output += process.readAllProcessOutput();
    result.exitCode = (int) process.getExitCode();
    return result;
}

/** The same for a run that might never end (its output must be short):
    one still running after the limit is killed and reported as not ended,
    so a hang fails the test instead of stopping the suite.
*/
inline ToolResult runToolThatMayHang (const juce::StringArray& arguments, int limitMs)
{
    juce::StringArray command { builtFile (VANDORIUM_TOOL_PATH).getFullPathName() };
    command.addArray (arguments);

    juce::ChildProcess process;

    if (! process.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
        return {};

    ToolResult result;

    if (! process.waitForProcessToFinish (limitMs))
    {
        process.kill();
        result.ended = false;
        return result;
    }

    result.output = process.readAllProcessOutput();
    result.exitCode = (int) process.getExitCode();
    return result;
}

/** A temporary folder for the companion's files, and libraries to give it. */
class VandoriumToolTest : public testing::Test
{
protected:
    juce::String path (const juce::String& fileName) const { return temp.getRoot().getChildFile (fileName).getFullPathName(); }

    /** A library of presets "SOUND 1" .. with scan rates 1 .. */
    BXVandoriumLibrary writeLibrary (const juce::String& fileName, int count) const
    {
        BXVandoriumLibrary library (path (fileName), false);

        for (int i = 0; i < count; ++i)
        {
            BXVandoriumPreset preset;
            preset.name = "SOUND " + juce::String (i + 1);
            preset.scanRate = (juce::uint16) (i + 1);
            library.presets.push_back (preset);
        }

        library.save();
        return library;
    }

    TempFolder temp;
};
