#pragma once

/// Sets how the C library's allocator keeps and returns memory, before anything is allocated.
void tune_allocator();

/// Hands back to the system the pages of the blocks that have been freed. The allocator gives back only
/// what is free at the top of its heap, and the pictures that a screen reads leave gaps all through it.
/// Takes under a millisecond, so it is for the moment after a burst, not for every frame.
void give_back_freed_memory();
