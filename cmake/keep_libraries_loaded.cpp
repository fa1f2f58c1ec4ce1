// Linked into every sanitized program. The graphics driver keeps memory in its globals for good;
// once it is unloaded, the leak checker would find that memory lost and could not say whose it was.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// Starting SDL on a desktop loses one block inside the message bus's library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The graphics driver's threads use the dynamic thread-local storage of libraries that it loads.
// Followed through `__tls_get_addr`, that storage can show a block at a bogus address, and the leak
// checker then crashes as it scans it when the program ends.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The software graphics driver is not built for the thread checker, which then takes the locks
// that its own threads share for races.
extern "C" const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so";
}
