#pragma once

#include "BXVandoriumPreset.h"
#include "LibraryNames.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>
#include <vector>

class XmlFile;

/** A named, ordered list of presets, normally backed by one ".vandorium" file.

    A virtual library (the aggregate "ALL" and the copy of the instrument's
    bank) has no file and is never written. A factory library is opened from
    the resource folder; callers refuse to modify it.
*/
class BXVandoriumLibrary
{
public:
    //==============================================================================
    static constexpr const char* fileExtension = ".vandorium";

    /** What a library file's reader skipped, and why. */
    struct LoadReport
    {
        enum class FileProblem
        {
            none,
            missing,
            notRegularFile,
            tooLarge,
            unreadable,
            notWellFormed,
            tooDeep,
            tooManyElements,
            wrongRoot
        };

        struct Skipped
        {
            int elementIndex; // position among the root's child elements, from 0
            juce::String tagName;
            juce::String reason;
        };

        FileProblem fileProblem = FileProblem::none;
        juce::String fileProblemText; // "is a folder, not a file", ...
        std::vector<Skipped> skipped;
        int loaded = 0;
        int namesRepaired = 0; // names with bytes that were not UTF-8, or characters a preset cannot hold
    };

    /** An empty virtual library named "ALL". */
    BXVandoriumLibrary() = default;

    /** Reads a library file; never fails: problems give an empty library. */
    BXVandoriumLibrary (const juce::String& path, bool factory);

    /** Reads a library file and tells what it skipped. */
    BXVandoriumLibrary (const juce::String& path, bool factory, LoadReport& report);

    /** The presets a library file's bytes hold, as the loading constructor
        reads them; anything that is not a clean library gives none.
    */
    static std::vector<BXVandoriumPreset> presetsFromFileBytes (const void* data, size_t size, LoadReport& report);

    /** Reads what a damaged library file still holds: from a file that breaks
        off or turns malformed, every intact preset element anywhere in it, in
        order (it picks up again after each damage); the report lists what
        was dropped and why.
    */
    static BXVandoriumLibrary rescue (const juce::String& path, LoadReport& report);

    /** The intact preset elements of malformed library bytes, in order. */
    static std::vector<BXVandoriumPreset> presetsResynchronising (const char* data, size_t size, LoadReport& report);

    BXVandoriumLibrary (const BXVandoriumLibrary&) = default;
    BXVandoriumLibrary& operator= (const BXVandoriumLibrary&) = default;
    BXVandoriumLibrary (BXVandoriumLibrary&&) noexcept = default;
    BXVandoriumLibrary& operator= (BXVandoriumLibrary&&) noexcept = default;
    virtual ~BXVandoriumLibrary() = default;

    //==============================================================================
    juce::String getName() const { return name; }
    juce::String getFilePath() const { return filePath; }

    /** Rewrites the whole file from the presets. Does nothing for a virtual
        library (and reports success); refuses a factory library (false).
        Returns false when the file could not be written; the previous file
        content then stays, and lastWriteFailure() says why.

        A library read from its file never writes over what it has not seen:
        when the file changed since it was read or last written (another
        editor, another program), the presets this copy added, replaced or
        removed meanwhile are applied to what the file holds now, and the
        presets become that result (mergedOnLastSave() then says so). A file
        that can no longer be read then is left alone and the save fails.
        Elements the reader could not use are written back as they were.
        Other editors' saves of the same file wait for this one.
    */
    bool save();

    /** Whether the last save took in changes made to the file elsewhere. */
    bool mergedOnLastSave() const noexcept { return merged; }

    /** Forgets what the file held when read: the next save writes these
        presets whatever the file holds by then (a deliberate replacement).
    */
    void forgetFileContent() noexcept { seen.reset(); }

    /** Elements of the file the reader could not turn into presets (bad
        data, another tag); they stay in the file, as they were, at every save.
    */
    int getKeptElementCount() const noexcept { return (int) keptElements.size(); }

    /** Why the file could not be read as a library when it was loaded, in
        words.
    */
    const juce::String& getFileProblemText() const noexcept { return fileProblemText; }

    /** Whether the file was there but could not be read as a library. */
    bool isUnreadable() const noexcept;

    /** The exact file text that save writes (kept elements included). */
    juce::String toFileText() const;

    /** The same text as the UTF-8 bytes of the file. */
    std::string toFileBytes() const;

    /** Renames the library and its file inside the given library folder; the
        caller's string is sanitised in place. Returns false when the new file
        could not be written.
    */
    bool setName (juce::String& newName, const juce::String& libraryFolder);

    /** Appends copies of all presets of another library, then saves. */
    bool appendPresetsOf (const BXVandoriumLibrary& other);

    /** Removes one preset (an index out of range is ignored) and saves when
        saveNow is true.
    */
    bool removePreset (size_t index, bool saveNow);

    /** Whether a new or renamed user library may take this name in the given
        folder; the caller's string is sanitised in place.
    */
    static bool isNameAvailable (juce::String& candidate, const juce::String& libraryFolder);

    /** The nine characters that file names cannot hold become "_", and so do
        a colon and control characters, which Windows file names cannot hold.
    */
    static void sanitiseName (juce::String& candidate);

    /** The library name a file name (or path) gives: every ".vandorium"
        removed, and bytes that are not UTF-8 and control characters "?".
    */
    static juce::String nameFromFileName (const juce::String& fileNameOrPath);


    //==============================================================================
    bool isVirtual = true;
    bool isFactory = false;
    juce::String name { LibraryNames::all };
    juce::String filePath;
    std::vector<BXVandoriumPreset> presets;

    /** A file that was there but could not be read is copied to
        "NAME.vandorium.bak" before the first save writes over it, so that
        what it held can still be rescued ("vandorium-tool check --repair").
    */
    static constexpr const char* damagedCopySuffix = ".bak";

private:
    /** What the file held when it was read or last written. */
    struct FileStamp
    {
        bool exists = false;
        juce::int64 size = 0;
        juce::Time modified;
        std::uint64_t fingerprint = 0; // of the bytes, 0 when they could not be read

        bool operator== (const FileStamp&) const = default;
    };

    /** An element the reader skipped, as it stood after `before` presets. */
    struct KeptElement
    {
        size_t before = 0;
        std::string text;
    };

    void read (LoadReport& report);
    bool keepDamagedFile() const;
    bool takeInOutsideChanges();
    bool writeFile();
    void remember (const XmlFile& xml, const FileStamp& stamp);
    static FileStamp statOf (const juce::File& file);

    // Set when the file existed but did not read as a library.
    mutable bool fileNeedsKeeping = false;
    static std::vector<BXVandoriumPreset> presetsOf (const XmlFile& xml, LoadReport& report, bool rescuing,
                                                     std::vector<KeptElement>* kept = nullptr);

    std::optional<FileStamp> seen; // none: the file's content was never read
    std::shared_ptr<const std::vector<BXVandoriumPreset>> seenPresets; // its presets then, shared by copies
    std::vector<KeptElement> keptElements;
    LoadReport::FileProblem fileProblem = LoadReport::FileProblem::none;
    juce::String fileProblemText;
    bool merged = false;
};
