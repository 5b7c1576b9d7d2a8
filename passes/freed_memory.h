#pragma once

namespace velmora {

// Lets the allocator keep the memory a pass frees for the next pass instead
// of handing it back to the system at once. The window runs pass after pass,
// each of which lists the folder again and fills the list anew, and a walk of
// a tree lists folder after folder: memory handed back costs a page fault per
// page when it is next touched, a fifth of a preview's time at 100,000
// entries. Blocks of up to 32 MB then come from the heap, and up to 32 MB of
// freed memory at the heap's top stays there; all threads share one heap, so
// that what a pass frees on its thread serves the next pass on another, and
// the helpers of both. To be called before any thread starts. False when
// the allocator in use does not take these settings (a sanitizer's): the
// program then runs as it would without them.
bool keep_freed_memory_for_next_pass();

}  // namespace velmora
