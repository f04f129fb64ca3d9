#include "engine/platform/memory.h"

#include <malloc.h>

/// Left to itself, malloc holds on to the megabytes that each decoded picture took for a moment. The second
/// figure keeps it from returning, and asking again for, what the renderer uses in every frame.
void tune_allocator() {
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    // Each thread that reads pictures or sound would otherwise get a heap of its own. What one frees, the
    // others cannot reuse, and over an evening the game's memory would creep upwards.
    mallopt(M_ARENA_MAX, 1);
}

void give_back_freed_memory() { malloc_trim(0); }
