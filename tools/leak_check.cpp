// Linked into every sanitized program, so that the leak check reports only what is ours.

/// The graphics driver keeps a few blocks in its globals. Once it is unloaded, they look lost.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
