// Linked into every sanitized program. The graphics driver keeps memory in its globals for good;
// once it is unloaded, the leak checker would find that memory lost and could not say whose it was.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
