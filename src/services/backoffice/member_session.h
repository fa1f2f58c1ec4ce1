#pragma once

#include "core/records/json_based_class.h"
#include "core/settings/environment.h"

namespace Pelkor::Services::Tessary {

/// A member's access to the back office of one environment. The token must never reach a log.
class MemberSession final : public Libs::JSON::JSONBasedClass {
public:
    static constexpr const char* CACHE_KEY = "MEMBER_SESSION";

    /// From its saved form. Only an editor saves one, so at run time every session begins closed.
    explicit MemberSession(ENVIRONMENT environment = ENVIRONMENT::PRODUCTION,
                           const std::string& savedForm = "");

    using JSONBasedClass::Init;
    void Init(const Json& json) override;
    Json ToJSON() const override;

    void Open(const Json& json) { Init(json); }
    void Close() { Token.reset(); }
    bool IsOpen() const { return Token.has_value(); }
    void Save() const {}

    std::optional<std::string> DeviceId;
    std::optional<std::string> Token;
    ENVIRONMENT Environment;
};

}  // namespace Pelkor::Services::Tessary
