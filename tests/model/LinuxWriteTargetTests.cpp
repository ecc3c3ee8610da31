// What a write does to what is at its target: files are replaced keeping
// their mode, links are written through, and anything that is not a file
// the user may write is refused with the reason, left as it was.

#include "model/SafeFileWriter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// Returns the permission bits (setuid, setgid and sticky included) of whatever the path leads to,
// following links, or 0 when stat fails; for example, a missing target or a link that leads
// nowhere gives 0, and the test then skips the mode check.
mode_t modeOf (const juce::File& file)
{
    struct stat info
    {
    };
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// Uses lstat, so a link is judged itself and never counts as a regular file, even when it leads to
// one.
bool isRegularFile (const juce::File& file)
{
    struct stat info
    {
    };
    return ::lstat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}

// lstat again, so this is true for the link itself whether or not what it leads to exists.
bool isLink (const juce::File& file)
{
    struct stat info
    {
    };
    return ::lstat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISLNK (info.st_mode);
}

// Binding a Unix-domain socket creates the socket entry at the path, and that entry stays on disk
// after the descriptor is closed. A path longer than sun_path is cut short, and if socket() fails
// the bind fails too; either way the result is false and the case is skipped.
bool makeSocket (const juce::File& file)
{
    const auto descriptor = ::socket (AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy (address.sun_path, file.getFullPathName().toRawUTF8(), sizeof (address.sun_path) - 1);
    const auto bound = ::bind (descriptor, reinterpret_cast<sockaddr*> (&address), sizeof (address)) == 0;
    ::close (descriptor);
    return bound;
}
} // namespace

// Each case builds one kind of thing at a fresh target, writes three bytes over it, and then
// checks either the refusal with its words and an untouched target, or the written content. Every
// case also checks that no temporary file remains.
TEST (WriteTargets, EachKindOfTargetIsReplacedWrittenThroughOrRefusedWithItsReason)
{
    TempFolder temp;
    const auto folder = temp.getRoot();
    // The regular file that the "a link to a file" case points at; that case expects the write to
    // land here.
    const auto real = folder.getChildFile ("real.vandorium");

    struct Case
    {
        const char* what;
        // Given the target path; cases that need privileges the run lacks (mknod, for instance)
        // return false and are reported as skipped, not failed.
        std::function<bool (const juce::File& target)> make; // false: cannot be made here
        const char* reason; // the failure's words, or nullptr when the write goes through
    };

    // The loop case makes two links that point at each other: the target leads to "loop b" and
    // "loop b" leads back to the target. The last two cases make nothing, so the write creates a
    // new file under that name.
    const Case cases[] = {
        { "a folder", [] (const juce::File& t)
          { return t.createDirectory().wasOk(); },
          "it is a folder, not a file" },
        { "a device", [] (const juce::File& t)
          { return ::mknod (t.getFullPathName().toRawUTF8(), S_IFCHR | 0666, makedev (1, 3)) == 0; },
          "it is a device, not a file" },
        { "a FIFO", [] (const juce::File& t)
          { return ::mkfifo (t.getFullPathName().toRawUTF8(), 0666) == 0; },
          "it is a pipe (FIFO), not a file" },
        { "a socket", makeSocket, "it is a socket, not a file" },
        // (File::createSymbolicLink makes a link to the file it is called on.)
        { "a link to a file that is not there", [&] (const juce::File& t)
          { return folder.getChildFile ("nowhere").createSymbolicLink (t, true); },
          "it is a link to a file that is not there" },
        { "a link in a loop", [&] (const juce::File& t)
          { return folder.getChildFile ("loop b").createSymbolicLink (t, true) && t.createSymbolicLink (folder.getChildFile ("loop b"), true); },
          "it is a link that leads round in a loop" },
        { "a link to a file", [&] (const juce::File& t)
          { return real.replaceWithText ("old") && real.createSymbolicLink (t, true); },
          nullptr },
        { "a file of 0600", [] (const juce::File& t)
          { return t.replaceWithText ("old") && ::chmod (t.getFullPathName().toRawUTF8(), 0600) == 0; },
          nullptr },
        { "a name of 220 characters", [] (const juce::File&)
          { return true; },
          nullptr },
        // An ordinary file here; only Windows keeps the name for a device.
        { "con.vandorium", [] (const juce::File&)
          { return true; },
          nullptr },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The long-name case gets 210 letters plus ".vandorium", 220 characters in all. Every
        // other target is named after its description with spaces turned into underscores, so "a
        // link to a file" becomes "a_link_to_a_file".
        const auto target = juce::String (c.what) == "a name of 220 characters" ? folder.getChildFile (juce::String::repeatedString ("n", 210) + ".vandorium")
                                                                                : folder.getChildFile (juce::String (c.what).replaceCharacter (' ', '_'));

        if (! c.make (target))
        {
            std::cout << "[ SKIPPED  ] " << c.what << ": this machine cannot make one here\n";
            continue;
        }

        // Taken before the write so that a refusal can be shown to leave the mode alone; it is 0
        // for the cases that make nothing.
        const auto modeBefore = modeOf (target);
        const auto written = replaceFileContent (target, "new", 3);

        if (c.reason != nullptr)
        {
            EXPECT_FALSE (written);
            EXPECT_EQ (lastWriteFailure(), c.reason);
            // For the dangling and looping links stat fails both times, so this compares 0 with 0.
            EXPECT_EQ (modeOf (target), modeBefore) << "the target was changed";
            // (Only a regular file is read back: opening a FIFO would wait for a writer.)
            EXPECT_FALSE (isRegularFile (target) && target.loadFileAsString() == "new");
        }
        else
        {
            EXPECT_TRUE (written) << lastWriteFailure();
            EXPECT_TRUE (lastWriteFailure().isEmpty());
            EXPECT_EQ (target.loadFileAsString(), "new");

            // Writing through a link must leave the link in place and change the file it leads to.
            if (juce::String (c.what) == "a link to a file")
            {
                EXPECT_TRUE (isLink (target)) << "the link became a file";
                EXPECT_EQ (real.loadFileAsString(), "new");
            }
            else if (modeBefore != 0)
            {
                EXPECT_EQ (modeOf (target), modeBefore) << "the mode was not kept";
            }
        }

        // Checked after refusals as well as successes, so a write that gave up part way must still
        // remove its temporary file.
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles, "*" + juce::String (temporaryFileSuffix)), 0) << "a temporary file was left";
    }
}

// The expected answer is taken from access() before writing, so a root run expects success and
// anyone else expects the refusal. The answer for the file inside the folder follows the folder's
// write permission, not the file's, which stays writable.
TEST (WriteTargets, ReadOnlyTargetsGetTheFileSystemsOwnAnswer)
{
    TempFolder temp;
    const auto readOnlyFile = temp.getRoot().getChildFile ("locked.vandorium");
    ASSERT_TRUE (readOnlyFile.replaceWithText ("old"));
    ::chmod (readOnlyFile.getFullPathName().toRawUTF8(), 0444);

    const auto readOnlyFolder = temp.getRoot().getChildFile ("locked folder");
    ASSERT_TRUE (readOnlyFolder.createDirectory());
    const auto inside = readOnlyFolder.getChildFile ("inside.vandorium");
    ASSERT_TRUE (inside.replaceWithText ("old"));
    ::chmod (readOnlyFolder.getFullPathName().toRawUTF8(), 0555);

    // Whoever runs the test (root may write anything), the writer answers
    // as the file system does, and a refused target keeps its content.
    for (const auto& [target, allowed] : { std::pair { readOnlyFile, ::access (readOnlyFile.getFullPathName().toRawUTF8(), W_OK) == 0 },
                                           std::pair { inside, ::access (readOnlyFolder.getFullPathName().toRawUTF8(), W_OK) == 0 } })
    {
        SCOPED_TRACE (target.getFullPathName());
        EXPECT_EQ (replaceFileContent (target, "new", 3), allowed);
        EXPECT_EQ (target.loadFileAsString(), allowed ? "new" : "old");

        if (! allowed)
        {
            EXPECT_EQ (lastWriteFailure(), "permission denied: you may not write there");
        }
    }

    // The file's 0444 mode must survive whether or not the write was allowed.
    EXPECT_EQ (modeOf (readOnlyFile), 0444u) << "the mode was not kept";
    ::chmod (readOnlyFolder.getFullPathName().toRawUTF8(), 0755);
}

// Fills a 64 KiB tmpfs and then remounts it read-only, and checks that each failure is reported in
// its own words while the old content survives.
TEST (WriteTargets, AFullOrReadOnlyFileSystemKeepsTheOldFileAndSaysWhy)
{
    TempFolder temp;
    const auto mountPoint = temp.getRoot().getChildFile ("small disk");
    ASSERT_TRUE (mountPoint.createDirectory());
    const auto where = mountPoint.getFullPathName().toStdString();

    // A 64 KiB file system of its own; only root may mount one.
    if (::mount ("tmpfs", where.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a small file system cannot be mounted here (" << std::strerror (errno) << "); run the tests as root to cover a full and a read-only disk";

    // Unmounted before the temporary folder goes, however the test ends.
    const struct Unmount
    {
        std::string path;
        // MNT_DETACH detaches at once, even if something on the mount is still open.
        ~Unmount() { ::umount2 (path.c_str(), MNT_DETACH); }
    } unmount { where };

    const auto target = mountPoint.getChildFile ("BASS.vandorium");
    ASSERT_TRUE (target.replaceWithText ("old"));

    // The 40 KiB filler is written first, so the 48 KiB rewrite cannot fit beside it and "old"
    // within 64 KiB.
    const std::string large (48 * 1024, 'x');
    const auto filler = mountPoint.getChildFile ("filler");
    ASSERT_TRUE (filler.replaceWithData (large.data(), 40 * 1024));

    EXPECT_FALSE (replaceFileContent (target, large.data(), large.size()));
    EXPECT_EQ (lastWriteFailure(), "there is no space left on the disk");
    EXPECT_EQ (target.loadFileAsString(), "old");
    // Only the target and the filler may remain afterwards.
    EXPECT_EQ (mountPoint.getNumberOfChildFiles (juce::File::findFiles), 2) << "a temporary file was left";

    // The same mount is made read-only, so the error now comes from the read-only state and no
    // longer from a lack of space.
    ASSERT_EQ (::mount ("tmpfs", where.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0) << std::strerror (errno);
    EXPECT_FALSE (replaceFileContent (target, "new", 3));
    EXPECT_EQ (lastWriteFailure(), "the disk or folder is read-only");
    EXPECT_EQ (target.loadFileAsString(), "old");
}

// A copy of a 0600 file must come out as 0600 too, whatever the process's default mode for new
// files.
TEST (WriteTargets, ACopyIsAsPrivateAsItsSource)
{
    TempFolder temp;
    const auto source = temp.getRoot().getChildFile ("mine.vandorium");
    ASSERT_TRUE (source.replaceWithText ("presets"));
    ::chmod (source.getFullPathName().toRawUTF8(), 0600);

    const auto backup = temp.getRoot().getChildFile ("mine.vandorium.bak");
    ASSERT_TRUE (copyFileSafely (source, backup, 1024));
    EXPECT_EQ (modeOf (backup), 0600u);
    EXPECT_EQ (backup.loadFileAsString(), "presets");
}
