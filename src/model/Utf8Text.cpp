/*
 * Turns bytes that claim to be UTF-8 into JUCE text, replacing each byte outside a well-formed
 * sequence with '?', and builds readable file names on top of that. sequenceLength checks one
 * sequence at a time. stringFromUntrustedUtf8 scans with it and copies only when something must be
 * replaced. textOfFileName cuts a path down to its last part before cleaning it.
 */
#include "Utf8Text.h"

#include <cstring>
#include <string>
#include <string_view>

namespace
{
/** The length of the well-formed sequence at p, or 0 (RFC 3629's table). */
size_t sequenceLength (const unsigned char* p, size_t available) noexcept
{
    const auto lead = p[0];

    if (lead < 0x80)
        return 1;

    auto continuation = [&] (size_t i, unsigned char low = 0x80, unsigned char high = 0xbf)
    { return i < available && p[i] >= low && p[i] <= high; };

    if (lead >= 0xc2 && lead <= 0xdf)
        return continuation (1) ? 2 : 0;

    if (lead >= 0xe0 && lead <= 0xef)
    {
        // Second-byte bounds close the gaps the lead byte leaves open: after E0 the byte must be
        // at least A0, which rules out overlong forms, and after ED it must be at most 9F, which
        // rules out surrogates, so ED A0 80 gives 0.
        const auto low = lead == 0xe0 ? (unsigned char) 0xa0 : (unsigned char) 0x80;
        const auto high = lead == 0xed ? (unsigned char) 0x9f : (unsigned char) 0xbf;
        return continuation (1, low, high) && continuation (2) ? 3 : 0;
    }

    if (lead >= 0xf0 && lead <= 0xf4)
    {
        // After F0 at least 90 rules out overlong forms; after F4 at most 8F keeps the value at or
        // below U+10FFFF.
        const auto low = lead == 0xf0 ? (unsigned char) 0x90 : (unsigned char) 0x80;
        const auto high = lead == 0xf4 ? (unsigned char) 0x8f : (unsigned char) 0xbf;
        return continuation (1, low, high) && continuation (2) && continuation (3) ? 4 : 0;
    }

    return 0;
}
} // namespace

juce::String stringFromUntrustedUtf8 (const char* bytes, size_t length, int* replacedBytes)
{
    const auto* p = reinterpret_cast<const unsigned char*> (bytes);
    size_t i = 0;

    // Almost every text is valid: check first, copy only when it is not.
    while (i < length)
    {
        const auto n = sequenceLength (p + i, length - i);

        // A zero byte also stops the check, so it is replaced by '?' below rather than kept.
        if (n == 0 || (p[i] == 0 && i < length))
            break;

        i += n;
    }

    if (replacedBytes != nullptr)
        *replacedBytes = 0;

    if (i == length)
        return juce::String::fromUTF8 (bytes, (int) length);

    std::string repaired (bytes, i);
    int replaced = 0;

    while (i < length)
    {
        const auto n = p[i] == 0 ? 0 : sequenceLength (p + i, length - i);

        if (n == 0)
        {
            repaired += '?';
            ++replaced;
            ++i;
            continue;
        }

        repaired.append (bytes + i, n);
        i += n;
    }

    if (replacedBytes != nullptr)
        *replacedBytes = replaced;

    return juce::String::fromUTF8 (repaired.data(), (int) repaired.size());
}

juce::String stringFromUntrustedUtf8 (const char* text, int* replacedBytes)
{
    return stringFromUntrustedUtf8 (text, std::strlen (text), replacedBytes);
}

juce::String textOfFileName (const juce::String& pathOrName)
{
    std::string_view raw (pathOrName.toRawUTF8());

    if (const auto separator = raw.find_last_of (juce::File::getSeparatorChar() == '/' ? "/" : "/\\"); separator != std::string_view::npos)
        raw.remove_prefix (separator + 1);

    const auto text = stringFromUntrustedUtf8 (raw.data(), raw.size());
    juce::String cleaned;

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;
        // Control characters and DEL become '?' too.
        cleaned += (c < 0x20 || c == 0x7f) ? (juce::juce_wchar) '?' : c;
    }

    return cleaned;
}

juce::String textOfFileNameWithoutExtension (const juce::String& pathOrName)
{
    const auto name = textOfFileName (pathOrName);
    return name.containsChar ('.') ? name.upToLastOccurrenceOf (".", false, false) : name;
}
