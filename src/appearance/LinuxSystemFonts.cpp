#include "SystemFonts.h"

#include <fontconfig/fontconfig.h>

bool SystemFonts::hasFamily (const char* family)
{
    // The desktop's own font index answers from its caches.
    auto* pattern = FcPatternBuild (nullptr, FC_FAMILY, FcTypeString, family, (char*) nullptr);
    auto* properties = FcObjectSetBuild (FC_FAMILY, (char*) nullptr);
    auto* found = pattern != nullptr && properties != nullptr ? FcFontList (nullptr, pattern, properties) : nullptr;
    const auto has = found != nullptr && found->nfont > 0;

    if (found != nullptr)
        FcFontSetDestroy (found);

    if (properties != nullptr)
        FcObjectSetDestroy (properties);

    if (pattern != nullptr)
        FcPatternDestroy (pattern);

    return has;
}
