#pragma once

#include "LibraryCatalogue.h"

#include <variant>

/** What the library manager can undo while it is open, newest first: each
    merge, rename and deletion. Records find their library by identity, not
    by name or path: one deleted, renamed or replaced since is refused, and
    nothing is written. A deleted library's file is kept aside (a hidden
    file beside it) until the history goes, when the manager closes.
*/
class LibraryHistory final
{
public:
    LibraryHistory() = default;

    /** The files of deleted libraries go now: they can no longer come back. */
    ~LibraryHistory();

    struct Merge
    {
        juce::uint64 identity = 0;
        BXVandoriumLibrary before;
        std::vector<BXVandoriumPreset> after;
    };

    struct Rename
    {
        juce::uint64 identityBefore = 0, identityAfter = 0;
        juce::String oldName, newName;
    };

    struct Deletion
    {
        juce::uint64 identity = 0;
        juce::String name, path;
        juce::File kept;
    };

    using Record = std::variant<Merge, Rename, Deletion>;

    void keep (Record record) { records.push_back (std::move (record)); }

    /** Deletes a user library, keeping its file aside so that an undo can
        bring it back; records the deletion when it was done.
    */
    LibraryCatalogue::Outcome deleteLibrary (LibraryCatalogue& catalogue, int row);

    bool hasRecord() const noexcept { return ! records.empty(); }
    int size() const noexcept { return (int) records.size(); }
    const Record& newest() const { return records.back(); }

    /** Why the newest record cannot be undone, for an "Error" box, or empty
        when it can.
    */
    juce::String refusal (const LibraryCatalogue& catalogue) const;

    /** The question before the newest record is undone, naming its step
        ("Undo the deletion of library 'PADS'?").
    */
    juce::String question() const;

    /** Undoes the newest record and drops it; when refused, nothing is
        written and the record stays.
    */
    LibraryCatalogue::Outcome undo (LibraryCatalogue& catalogue);

private:
    std::vector<Record> records;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryHistory)
};
