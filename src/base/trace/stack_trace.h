#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// The calls that led to a point of the program, innermost first. Taking one only walks the
/// stack; naming its frames reads the program's symbols, once for each thread that does it, so
/// that is left until the text is wanted, and is best done on the main thread.
class StackTrace {
public:
    static constexpr std::size_t kDeepest = 64;  ///< frames kept, from the innermost

    /// The calls that led to the caller of this, less the innermost `skipped` of them.
    static StackTrace Here(std::size_t skipped = 0);

    /// One frame a line, innermost first: its function, and the file and line or the module.
    std::string Text() const;

private:
    std::vector<const void*> _frames;
};
