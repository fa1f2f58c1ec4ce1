#pragma once

#include <string>

#include <fmt/format.h>

/// Lines `a0` to `aN`, each a list of ten aliases to the line before, so that line n unfolds into
/// ten to the power n + 1 values; written in flow style, each list on the line of its key.
inline std::string AliasesThatMultiply(int lines) {
    std::string yaml = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int line = 1; line < lines; ++line) {
        yaml += fmt::format("a{0}: &a{0} [", line);
        for (int alias = 0; alias < 10; ++alias) {
            yaml += fmt::format("{}*a{}", alias == 0 ? "" : ", ", line - 1);
        }
        yaml += "]\n";
    }
    return yaml;
}
