#pragma once

#include <optional>

#include "engine/routines/task.h"
#include "platform/crypto/rsa_key.h"

namespace Pelkor::Cloud::Sdk::Google {

/// The key file is not among the packaged files.
class MissingKeyFile : public std::runtime_error {
public:
    MissingKeyFile()
        : runtime_error(
              "Couldn't find the private key for the Velometry PubSubWrapper, events won't be "
              "sent.") {}
};

/// The account that the `analytics` settings name, which proves who it is with signed assertions.
class ServiceAccount {
public:
    struct Assertion {
        std::string jwt;
        int expiry = 0;  ///< seconds since 1970
    };

    /// Opens the key file unless an earlier call has; that, and signing, happen on a worker.
    /// Rejects with `MissingKeyFile`, or with a `CryptoError` for a key that cannot be used.
    Task<Assertion> GetJwt();

private:
    std::optional<Platform::RsaKey> _certificate;
};

}  // namespace Pelkor::Cloud::Sdk::Google
