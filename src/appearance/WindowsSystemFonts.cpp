/*
 * Asks Windows whether a font family is installed by listing the fonts matching that face name.
 */
#include "SystemFonts.h"

#include <windows.h>

#include <cstring>
#include <cwchar>

bool SystemFonts::hasFamily (const char* family)
{
    LOGFONTW wanted {};
    wanted.lfCharSet = DEFAULT_CHARSET;
    MultiByteToWideChar (CP_UTF8, 0, family, -1, wanted.lfFaceName, LF_FACESIZE);

    // Only faces of that family are listed: the first one found answers.
    bool found = false;
    auto* screen = GetDC (nullptr);
    EnumFontFamiliesExW (
        screen, &wanted, [] (const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM result) -> int
        {
            *reinterpret_cast<bool*> (result) = true;
            // Returning zero stops the listing after the first face, which is enough to answer.
            return 0;
        },
        (LPARAM) &found, 0);
    ReleaseDC (nullptr, screen);
    return found;
}
