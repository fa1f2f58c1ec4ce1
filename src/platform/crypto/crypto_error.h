#pragma once

#include <stdexcept>

namespace Platform {

/// Input that cannot be decoded, decrypted or opened. The message never quotes that input.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
