#ifndef TESTS_SUPPORT_FREED_MEMORY_H
#define TESTS_SUPPORT_FREED_MEMORY_H

#include <malloc.h>

// Qt's own libraries are not built with the sanitizers: when they use a
// widget that was deleted under them, they read its stale bytes and mostly
// go on. With every freed block filled with a pattern such a use crashes
// where it happens, in every build (the sanitizers' allocators ignore this).
inline void fill_freed_memory()
{
    mallopt(M_PERTURB, 0xa5);
}

#endif // TESTS_SUPPORT_FREED_MEMORY_H
