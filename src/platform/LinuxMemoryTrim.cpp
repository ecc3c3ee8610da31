/*
 * Releases free heap memory to the system through glibc's malloc_trim, keeping no padding.
 */
#include "MemoryTrim.h"

#include <malloc.h>

void MemoryTrim::returnFreedMemory()
{
    ::malloc_trim (0);
}
