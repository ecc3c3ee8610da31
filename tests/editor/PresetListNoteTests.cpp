#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

// "READ <date>" stands along the bottom of the Vandorium list: the rows
// scroll above it, so the last one can be seen whole; once the note goes,
// the rows take the list's whole height again.
TEST (PresetListNote, TheLastRowScrollsClearOfTheReadLine)
{
    EditorTestRig rig;
    auto& list = rig.deviceList();
    ASSERT_TRUE (list.getNoteText().startsWith ("READ ")) << list.getNoteText();
    ASSERT_GT (list.getHeight(), 0);

    const auto strip = list.getLocalBounds().removeFromBottom (list.getRowHeight());
    const auto last = list.getModel()->getNumRows() - 1;
    list.scrollToEnsureRowIsOnscreen (last);
    const auto row = list.getRowPosition (last, true);
    EXPECT_LE (row.getBottom(), strip.getY()) << row.toString() << " under " << strip.toString();
    EXPECT_GE (row.getY(), 0);

    rig.session->advanceSync();
    ASSERT_TRUE (rig.waitForSyncToFinish());
    EXPECT_EQ (list.getNoteText(), "");
    list.scrollToEnsureRowIsOnscreen (last);
    EXPECT_GT (list.getRowPosition (last, true).getBottom(), strip.getY());
}
