#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Asks the processor to start loading `bytes` of memory from `p` into its
// caches, without waiting for it and without ever faulting: a walk over
// objects scattered on the heap asks for the ones a few steps ahead, so
// their loading overlaps the work on the current ones.
inline void prefetch(const void* p, std::size_t bytes = 1)
{
#if defined(__GNUC__) || defined(__clang__)
    // Every cache line the bytes touch, also where they do not begin at one.
    constexpr std::size_t line = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(p) & ~(line - 1);
    const auto last = reinterpret_cast<std::uintptr_t>(p) + (bytes ? bytes - 1 : 0);
    for (std::uintptr_t at = first; at <= last; at += line) {
#if defined(__x86_64__) || defined(__i386__)
        // The instruction itself: GCC drops a prefetch builtin in a helper
        // that does nothing else, as free of effects.
        asm volatile("prefetcht0 (%0)" : : "r"(at));
#else
        __builtin_prefetch(reinterpret_cast<const void*>(at));
#endif
    }
#else
    (void)p;
    (void)bytes;
#endif
}

// The same for the members of one object from `first` to `last`, both
// included: those declared together because a walk reads them together.
template <class First, class Last>
void prefetchMembers(const First& first, const Last& last)
{
    const char* from = reinterpret_cast<const char*>(&first);
    prefetch(from, static_cast<std::size_t>(reinterpret_cast<const char*>(&last + 1) - from));
}

} // namespace platform
