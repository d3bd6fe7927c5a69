#pragma once

#include <cstddef>

namespace platform {

// Asks the processor to start loading `bytes` of memory from `p` into its
// caches, without waiting for it and without ever faulting: a walk over
// objects scattered on the heap asks for the ones a few steps ahead, so
// their loading overlaps the work on the current ones.
inline void prefetch(const void* p, std::size_t bytes = 1)
{
#if defined(__GNUC__) || defined(__clang__)
    const char* at = static_cast<const char*>(p);
    for (std::size_t offset = 0; offset < bytes; offset += 64)
        __builtin_prefetch(at + offset);
#else
    (void)p;
    (void)bytes;
#endif
}

} // namespace platform
