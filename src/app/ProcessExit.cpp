#include "ProcessExit.h"

#include "platform/ProcessIdentity.h"

#include <cstdlib>

namespace
{
juce::File& demoFolderToRemove()
{
    static juce::File folder;
    return folder;
}

constexpr const char* demoPrefix = "vandorium-demo-";
} // namespace

void DemoFolder::removeNow()
{
    if (demoFolderToRemove() != juce::File())
        demoFolderToRemove().deleteRecursively();
}

juce::File DemoFolder::create()
{
    const auto temp = juce::File::getSpecialLocation (juce::File::tempDirectory);
    const auto self = ProcessIdentity::current();

    // "vandorium-demo-PID-UUID": a folder whose process is gone was left by
    // a demo that was killed. One with this process's own number was too:
    // this process has made none yet, and numbers are given out again.
    for (const auto& old : temp.findChildFiles (juce::File::findDirectories, false, juce::String (demoPrefix) + "*"))
    {
        const auto pid = (juce::uint32) old.getFileName().fromFirstOccurrenceOf (demoPrefix, false, false).upToFirstOccurrenceOf ("-", false, false).getLargeIntValue();

        if (pid > 0 && (pid == self || ! ProcessIdentity::isRunning (pid)))
            old.deleteRecursively();
    }

    const auto folder = temp.getChildFile (demoPrefix + juce::String (self) + "-" + juce::Uuid().toString());
    folder.createDirectory();

    demoFolderToRemove() = folder;
    std::atexit (removeNow);
    return folder;
}
