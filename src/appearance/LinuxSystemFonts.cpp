#include "SystemFonts.h"

#include <fontconfig/fontconfig.h>

bool SystemFonts::hasFamily (const char* family)
{
    // The desktop's own font index answers from its caches. A configuration
    // of our own, freed after: the library's shared one is never freed.
    auto* config = FcInitLoadConfigAndFonts();

    if (config == nullptr)
        return false;

    auto* pattern = FcPatternCreate();
    auto* properties = FcObjectSetCreate();
    bool has = false;

    if (pattern != nullptr && properties != nullptr
        && FcPatternAddString (pattern, FC_FAMILY, reinterpret_cast<const FcChar8*> (family))
        && FcObjectSetAdd (properties, FC_FAMILY))
    {
        if (auto* found = FcFontList (config, pattern, properties))
        {
            has = found->nfont > 0;
            FcFontSetDestroy (found);
        }
    }

    if (properties != nullptr)
        FcObjectSetDestroy (properties);

    if (pattern != nullptr)
        FcPatternDestroy (pattern);

    FcConfigDestroy (config);
    return has;
}
