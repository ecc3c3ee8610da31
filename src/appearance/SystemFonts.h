#pragma once

/** Asks the system whether it has a typeface family, without the
    framework's font machinery, whose first use reads every installed font.
*/
namespace SystemFonts
{
/** Whether a typeface of that family name is installed. Safe on any thread. */
bool hasFamily (const char* family);
} // namespace SystemFonts
