#pragma once

#include "model/BXVandoriumLibrary.h"
#include "model/LibraryNames.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <map>
#include <vector>

/** The libraries the library manager lists, and the rules of its commands,
    without a window: "ALL" (every other library's presets, rebuilt), the
    two factory libraries, then every user library file of the library
    folder in name order. Each command changes the files at once and tells
    what happened in an outcome the window shows.
*/
class LibraryCatalogue final
{
public:
    //==============================================================================
    /** What a command did: nothing to say, or a message for an "Error" box. */
    struct Outcome
    {
        bool done = false;
        juce::String error; // empty when there is nothing to tell
        int selectedRow = -1; // the row to select afterwards, or -1
        juce::String information = {}; // what was done, for an "Information" box
        bool retypeName = false; // the typed name was refused: the user may correct it
        juce::String status = {}; // a word for the status line about what succeeded
    };

    LibraryCatalogue (juce::String libraryFolder, juce::File resourceFolder);

    /** Reads the library folder again and rebuilds "ALL". */
    void reload();

    /** "ALL" again, from the other libraries as they are in memory. */
    void rebuildAll();

    const std::vector<BXVandoriumLibrary>& getLibraries() const noexcept { return libraries; }

    /** The list itself, for a list model that shows it. */
    std::vector<BXVandoriumLibrary>& librariesForList() noexcept { return libraries; }
    BXVandoriumLibrary& getLibrary (size_t row) { return libraries[row]; }
    size_t size() const noexcept { return libraries.size(); }

    /** The first row, from 1, of a library of that name, or -1. */
    int rowOf (const juce::String& name) const;

    /** The name of a user library that differs from this name only in
        capitals (not the one at exceptRow), or empty; the factory names are
        taken in any capitals. Windows takes the two for one
        file name: no new name may make such a pair.
    */
    juce::String caseTwinOf (const juce::String& name, int exceptRow = -1) const;

    /** Whether "Save" can copy the row's library: any library with a file,
        the factory ones too.
    */
    bool canExport (int row) const;

    /** Whether the row holds a user library (one with a file the user may change). */
    bool isUserLibrary (int row) const;

    /** Why the row's library file could not be read ("is not well-formed
        XML (...)"), or what in it could not be read ("holds 3 entries ..."),
        or empty when it was read whole; an unreadable library shows no
        preset, but it is not an empty one.
    */
    juce::String problemOf (int row) const;

    /** Rewrites an unreadable user library with every intact preset its
        file still holds, keeping the original as "NAME.vandorium.bak" (or
        a free name beside it). The outcome's text says what was rescued.
    */
    Outcome repairLibrary (int row);

    /** Which library a row holds, beyond its name: a library deleted,
        renamed, or replaced by a new file of the same name is another
        library. 0 for "ALL" or no row.
    */
    juce::uint64 identityOf (int row) const;

    /** The row of the library with that identity, or -1 when it is gone. */
    int rowWithIdentity (juce::uint64 identity) const;

    /** Gives a library back an identity it had (an undone rename or
        deletion brings back the same library).
    */
    void adoptIdentity (int row, juce::uint64 identity);
    void adoptIdentity (const juce::String& path, juce::uint64 identity) { identities[path] = identity; }

    const juce::String& getLibraryFolder() const noexcept { return libraryFolder; }

    /** Told after every rename (undone ones too): the old name, the new one. */
    std::function<void (const juce::String&, const juce::String&)> onRenamed;

    //==============================================================================
    /** "NEW LIBRARY n" for the first n from 1 that no library file uses. */
    juce::String proposeNewName() const;

    /** "New": an empty library file of that name (trimmed and sanitised).
        A name that would give an empty or hidden file name, one Windows
        could not store, or one taken (in any capitals) is refused, with
        retypeName set.
    */
    Outcome createLibrary (juce::String name);

    /** "Rename" of the user library at a row. */
    Outcome renameLibrary (int row, juce::String name);

    /** "Delete" of the user library at a row; when no user library remains,
        an empty "DEFAULT" takes its place. With keepAs, the file is moved
        there instead of deleted.
    */
    Outcome deleteLibrary (int row, const juce::File& keepAs = {});

    /** "load": copies a library file from anywhere into the library folder
        (" 2", " 3", ... before the extension when the name is taken). A
        file that is not a readable library is refused and nothing is copied.
        A bank file (".syx") becomes a new user library named after the file,
        by the same naming rule; a bank file that is cut short or garbled is
        refused and nothing is created.
    */
    Outcome importLibrary (const juce::File& chosen);

    /** "Save": a copy of the library at a row's file (a factory one too), as chosen (".vandorium"
        appended unless the name ends with it exactly, or ".syx"). A name
        ending in ".syx" exports the library as a bank file instead: its first
        32 presets, missing slots filled with default presets.
    */
    Outcome exportLibrary (int row, const juce::File& chosen) const;

    /** Whether a chosen file is a bank file, by its extension. */
    static bool isBankFile (const juce::File& file);

    /** The target file "load" copies to, and the file "Save" writes. */
    juce::File importTargetFor (const juce::File& chosen) const;
    static juce::File exportTargetFor (const juce::File& chosen);

    /** The "Send All" question for a library. */
    static juce::String sendAllQuestion (const BXVandoriumLibrary& library);

    /** The question before a library becomes a bank file; empty when it fits
        one (32 presets at most) and there is nothing to ask.
    */
    static juce::String bankFileQuestion (const BXVandoriumLibrary& library);

    static constexpr const char* defaultLibraryName = LibraryNames::defaultLibrary;

private:
    Outcome savedCopy (int row, const juce::File& target) const;
    Outcome importBankFile (const juce::File& chosen);
    void forgetIdentity (const juce::String& path);

    juce::String libraryFolder;
    juce::File resourceFolder;
    std::vector<BXVandoriumLibrary> libraries;
    std::map<juce::String, juce::uint64> identities; // by file path
    std::map<juce::String, juce::String> problems; // why a file could not be read, by path
    juce::uint64 nextIdentity = 1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryCatalogue)
};
