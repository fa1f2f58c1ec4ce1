#pragma once

#include <string>

namespace Platform {

/// For UTF-8 texts that people read, in every alphabet and whatever the user's locale. In a text
/// that is not UTF-8 only the ASCII letters change.
std::string ToUpperCase(const std::string& text);
std::string ToLowerCase(const std::string& text);

}  // namespace Platform
