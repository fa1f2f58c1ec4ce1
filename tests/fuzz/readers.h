#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime.h"

namespace Fuzz {

/// A reader of bytes from outside. It may refuse them with the error that it documents; any other
/// exception, like a crash, is a fault.
struct Reader {
    std::string name;
    std::string example;  ///< sound input to start from
    std::function<void(const std::string& bytes)> read;
};

/// For the runtime that the readers need.
Engine::RuntimeOptions Options();

std::vector<Reader> Readers();

}  // namespace Fuzz
