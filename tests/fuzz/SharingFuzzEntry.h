#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/** The "sharing" fuzz target: random edits and saves of two copies of one
    library file; empty, or which saved preset was lost.
*/
std::string librarySharingEntry (const std::uint8_t* data, size_t size);
