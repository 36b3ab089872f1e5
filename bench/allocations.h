#pragma once

#include <cstdlib>
#include <new>

/// Counts every `new` of the benchmark program that includes this file.
inline std::size_t allocations = 0;

// Not inlined, or the compiler takes `free` for the wrong partner of `new`.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
