#pragma once

/** The packed faces: reading them, drawing plain names, and the first and
    later drawing of characters they lack.
*/
void runFontFallbackBenchmarks();
