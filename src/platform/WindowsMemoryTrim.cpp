/*
 * Asks the C runtime to hand heap memory that has been freed back to the system.
 */
#include "MemoryTrim.h"

#include <malloc.h>

void MemoryTrim::returnFreedMemory()
{
    ::_heapmin();
}
