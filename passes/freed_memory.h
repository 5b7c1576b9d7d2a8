#pragma once

namespace velmora {

// Lets the allocator keep the memory a pass frees for the next pass instead
// of handing it back to the system at once. The window runs pass after pass,
// each of which lists the folder again and fills the list anew, and a walk of
// a tree lists folder after folder: memory handed back costs a page fault per
// page when it is next touched, a fifth of a preview's time at 100,000
// entries. Blocks of up to 32 MB then come from the heap, and up to 32 MB of
// freed memory at a heap's top stays there. False when the allocator in use
// does not take these settings (a sanitizer's): the program then runs as it
// would without them.
bool keep_freed_memory_for_next_pass();

// Starts the program again, with the same arguments, with glibc asked to
// back the memory it takes from the system with transparent huge pages
// (its tunable glibc.malloc.hugetlb), when the kernel gives them only to
// memory that asks for them. A block that grows into fresh memory all at
// once, such as the text of a log of a million lines copied into a buffer
// of twice its size, then costs one page fault per 2 MB instead of one per
// 4 KB. Returns when there is nothing to do (the tunable is set already,
// also by the user; the kernel gives huge pages to all memory or to none)
// or the program cannot be started again; it then runs as it is.
void restart_with_huge_page_heap(char** argv);

}  // namespace velmora
