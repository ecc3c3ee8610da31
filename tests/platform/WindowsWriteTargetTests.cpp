// What a write does to what is at its target on Windows: files are
// replaced in one step keeping their attributes, and anything that is not a
// file the user may write is refused with the reason, left as it was.

#include "model/SafeFileWriter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <iostream>
#include <windows.h>

TEST (WindowsWriteTargets, EachKindOfTargetIsReplacedOrRefusedWithItsReason)
{
    TempFolder temp;
    const auto folder = temp.getRoot();

    const auto plain = folder.getChildFile ("plain.vandorium");
    ASSERT_TRUE (plain.replaceWithText ("old"));

    const auto hidden = folder.getChildFile ("hidden.vandorium");
    ASSERT_TRUE (hidden.replaceWithText ("old"));
    ::SetFileAttributesW (hidden.getFullPathName().toWideCharPointer(), FILE_ATTRIBUTE_HIDDEN);
    const auto isHidden = [&hidden]
    { return (::GetFileAttributesW (hidden.getFullPathName().toWideCharPointer()) & FILE_ATTRIBUTE_HIDDEN) != 0; };
    const auto canHide = isHidden(); // not every file system under Wine keeps the attribute

    const auto readOnly = folder.getChildFile ("read-only.vandorium");
    ASSERT_TRUE (readOnly.replaceWithText ("old"));
    ::SetFileAttributesW (readOnly.getFullPathName().toWideCharPointer(), FILE_ATTRIBUTE_READONLY);

    const auto held = folder.getChildFile ("held.vandorium");
    ASSERT_TRUE (held.replaceWithText ("old"));
    // Another program holds it open and shares nothing.
    const auto holder = ::CreateFileW (held.getFullPathName().toWideCharPointer(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE (holder, INVALID_HANDLE_VALUE);

    const auto subfolder = folder.getChildFile ("a folder.vandorium");
    ASSERT_TRUE (subfolder.createDirectory());

    const auto longName = folder.getChildFile (juce::String::repeatedString ("L", 220) + ".vandorium");

    const struct
    {
        const char* what;
        juce::File target;
        bool written;
        const char* reason;
        const char* contentAfter;
    } cases[] = {
        { "a plain file", plain, true, "", "new" },
        { "a hidden file", hidden, true, "", "new" },
        { "a new file with a long name", longName, true, "", "new" },
        { "a read-only file", readOnly, false, "the file is marked read-only", "old" },
        { "a file another program holds", held, false, "another program has the file open", "old" },
        { "a folder", subfolder, false, "it is a folder, not a file", nullptr },
        { "a device (NUL, a name Windows gives a device in every folder)", folder.getChildFile ("NUL"), false, "Windows keeps the name NUL for a device, so no file can be named so", nullptr },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_EQ (replaceFileContent (c.target, "new", 3), c.written);
        EXPECT_EQ (lastWriteFailure(), juce::String (c.reason));

        if (c.contentAfter != nullptr && c.target != held)
        {
            EXPECT_EQ (c.target.loadFileAsString(), c.contentAfter);
        }
    }

    ::CloseHandle (holder);
    EXPECT_EQ (held.loadFileAsString(), "old");
    EXPECT_TRUE (subfolder.isDirectory());

    // The hidden file is still hidden.
    if (canHide)
    {
        EXPECT_TRUE (isHidden());
    }
    else
    {
        std::cout << "[ NOTE     ] this file system does not keep the hidden attribute; its keeping was not checked\n";
    }

    // No temporary file is left by any of them.
    EXPECT_EQ (folder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + temporaryFileSuffix).size(), 0);
    ::SetFileAttributesW (readOnly.getFullPathName().toWideCharPointer(), FILE_ATTRIBUTE_NORMAL);
}
