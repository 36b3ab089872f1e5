// Linked into every sanitized program, so that the leak check reports only what is ours.

/// The graphics driver keeps a few blocks in its globals. Once it is unloaded, they look lost.
extern "C" int dlclose(void*) {
    return 0;
}

// The sanitizer looks these up by name.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus";
}

extern "C" const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}

/// The sanitizer's own guess at where a library's block of thread-locals lies reads the 16 bytes before it as an older
/// C library's header whenever the block starts 16 bytes past a page, and the leak check then dies scanning that
/// made-up range (the graphics driver's shader compiler has such a block on the main thread). This C library takes
/// those blocks from malloc, where the leak check finds them without the guess.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}
