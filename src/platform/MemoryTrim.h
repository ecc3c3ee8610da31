#pragma once

/** Gives the heap's freed memory back to the system (after start-up, which
    frees many large buffers), so the editor holds what it uses.
*/
namespace MemoryTrim
{
void returnFreedMemory();
} // namespace MemoryTrim
