#include "BXVandoriumLibrary.h"

#include "SafeFileWriter.h"
#include "XmlFile.h"
#include "platform/SafeFileReader.h"

#include <algorithm>
#include <string_view>

// What a damaged library file still holds.

BXVandoriumLibrary BXVandoriumLibrary::rescue (const juce::String& path, LoadReport& report)
{
    BXVandoriumLibrary library;
    library.isVirtual = false;
    library.name = nameFromFileName (path);
    library.filePath = path;

    XmlFile xml;
    xml.load (fileForPath (path));
    library.presets = presetsOf (xml, report, true);

    // A file that turns malformed: every intact preset element anywhere in
    // it, not only those before the first damage.
    if (report.fileProblem == LoadReport::FileProblem::notWellFormed)
    {
        const auto bytes = readWholeFile (fileForPath (path), XmlFile::maxFileBytes);

        if (bytes.ok())
        {
            const auto problemText = report.fileProblemText;
            library.presets = presetsResynchronising (bytes.bytes.data(), bytes.bytes.size(), report);
            report.fileProblem = LoadReport::FileProblem::notWellFormed;
            report.fileProblemText = problemText;
        }
    }

    return library;
}

std::vector<BXVandoriumPreset> BXVandoriumLibrary::presetsResynchronising (const char* data, size_t size, LoadReport& report)
{
    // Each "<Preset" starts a candidate that ends at the first "/>" or
    // "</Preset>" after it, unless another "<Preset" comes first (the tag
    // was cut). Candidates that parse on their own are kept, in order; the
    // others are reported as dropped.
    const std::string_view text (data, size);
    std::string rebuilt = "<Presets>";
    std::vector<int> candidateOfElement;
    std::vector<std::pair<int, juce::String>> damaged;
    int candidate = 0;

    for (auto start = text.find ("<Preset"); start != std::string_view::npos; ++candidate)
    {
        // "<Presets" is the root, not an element.
        if (text.compare (start, 8, "<Presets") == 0)
        {
            start = text.find ("<Preset", start + 8);
            --candidate;
            continue;
        }

        const auto next = text.find ("<Preset", start + 7);
        const auto selfClosed = text.find ("/>", start);
        const auto closed = text.find ("</Preset>", start);
        const auto end = std::min (selfClosed == std::string_view::npos ? selfClosed : selfClosed + 2,
                                   closed == std::string_view::npos ? closed : closed + 9);

        if (end == std::string_view::npos || (next != std::string_view::npos && next < end))
        {
            damaged.push_back ({ candidate, "the element is cut short" });
            start = next;
            continue;
        }

        // A NUL byte would end the text for the parser: it stands for a character it cannot hold.
        std::string element (text.substr (start, end - start));
        std::replace (element.begin(), element.end(), '\0', '?');

        XmlFile single;
        single.parse (element.data(), element.size(), XmlFile::Detail::structure);

        if (single.problem == XmlFile::Problem::none)
        {
            rebuilt += element;
            candidateOfElement.push_back (candidate);
        }
        else
        {
            damaged.push_back ({ candidate, "the element is damaged (" + single.describe().fromFirstOccurrenceOf ("(", false, false).upToLastOccurrenceOf (")", false, false) + ")" });
        }

        start = next;
    }

    rebuilt += "</Presets>";
    XmlFile whole;
    whole.parse (rebuilt.data(), rebuilt.size());
    auto presets = presetsOf (whole, report, false);

    // Positions in the damaged file, not in the rebuilt one.
    for (auto& skipped : report.skipped)
        if (skipped.elementIndex >= 0 && skipped.elementIndex < (int) candidateOfElement.size())
            skipped.elementIndex = candidateOfElement[(size_t) skipped.elementIndex];

    for (const auto& [index, reason] : damaged)
        report.skipped.push_back ({ index, "Preset", reason });

    std::sort (report.skipped.begin(), report.skipped.end(), [] (const auto& a, const auto& b)
               { return a.elementIndex < b.elementIndex; });
    return presets;
}
