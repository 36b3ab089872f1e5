#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using HeldByThisThread = void** (*)();

/// The sanitizer's allocator hands out blocks of one size from a run, each this far (in bytes) past the last.
constexpr std::uintptr_t kSmallBlockStride = 32;
/// A block of thread-locals this far past a page boundary is taken by the sanitizer for an older C library's, whose
/// size and start stood in the 16 bytes before it.
constexpr std::uintptr_t kMisreadOffset = 16;
constexpr std::uintptr_t kPage = 4096;

TEST(LeakCheck, ScansTheThreadLocalsOfLoadedLibraries) {
    void* module = dlopen(THREAD_LOCAL_MODULE, RTLD_NOW);
    ASSERT_NE(module, nullptr) << dlerror();
    const auto held_by_this_thread = reinterpret_cast<HeldByThisThread>(dlsym(module, "HeldByThisThread"));
    ASSERT_NE(held_by_this_thread, nullptr) << dlerror();

    // Take small blocks until the next one falls where the sanitizer misreads it; the first use of the module's
    // thread-local on this thread then gets it.
    std::vector<void*> taken;
    taken.reserve(kPage / kSmallBlockStride + 1);
    for (;;) {
        taken.push_back(std::malloc(sizeof(void*)));
        if ((reinterpret_cast<std::uintptr_t>(taken.back()) + kSmallBlockStride) % kPage == kMisreadOffset) break;
    }
    void** held = held_by_this_thread();
    for (void* block : taken) std::free(block);
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(held) % kPage, kMisreadOffset)
        << "the fixture no longer places the block";

    // What only the module's thread-local holds is not lost.
    *held = std::malloc(1);
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    std::free(*held);
    *held = nullptr;
}

TEST(LeakCheck, StillFindsWhatIsLost) {
    // Kept where the leak check cannot see it, so that it is lost until the test owns up to it.
    constexpr std::uintptr_t kHide = ~std::uintptr_t{0};
    const volatile std::uintptr_t hidden = reinterpret_cast<std::uintptr_t>(std::malloc(1)) ^ kHide;
    EXPECT_NE(__lsan_do_recoverable_leak_check(), 0);
    std::free(reinterpret_cast<void*>(hidden ^ kHide));
}

} // namespace
