// Linked into every sanitized program, so that the leak check reports only what is ours.

/// The graphics driver keeps a few blocks in its globals. Once it is unloaded, they look lost.
extern "C" int dlclose(void*) {
    return 0;
}

// The sanitizer looks these two up by name.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus";
}

extern "C" const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}
