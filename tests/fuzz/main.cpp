// quillfen-fuzz: libFuzzer on the reader that the variable READER names. See docs/testing.md.

#include <algorithm>

#include "fuzz/readers.h"
#include "platform/environment.h"
#include "platform/files.h"

// The libFuzzer library defines this entry point for programs that bring their own main().
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*test)(const std::uint8_t*, std::size_t));

int main(int argc, char** argv) {
    // The runtime comes first because making the readers' examples already uses it, and it has to
    // outlive the whole run.
    const Engine::Runtime runtime(Fuzz::Options());
    const std::vector<Fuzz::Reader> readers = Fuzz::Readers();
    const auto chosen =
        std::ranges::find(readers, Platform::EnvironmentVariable("READER"), &Fuzz::Reader::name);
    if (chosen == readers.end() || argc < 2) {
        std::fputs("Usage: READER=name quillfen-fuzz CORPUS_FOLDER [libFuzzer options]\n", stderr);
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    Platform::WriteFile(std::filesystem::path(argv[1]) / "example", chosen->example);
    // The callback is a plain function pointer and can't capture `chosen`, so the reader travels
    // through the runtime's state.
    State<Fuzz::Reader>() = *chosen;
    return LLVMFuzzerRunDriver(&argc, &argv, [](const std::uint8_t* bytes, std::size_t size) {
        State<Fuzz::Reader>().read({bytes, bytes + size});
        return 0;
    });
}
