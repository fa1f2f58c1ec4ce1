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
