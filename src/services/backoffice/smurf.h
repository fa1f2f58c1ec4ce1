#pragma once

#include "core/records/json_based_class.h"
#include "core/settings/environment.h"

namespace Pelkor::Services::Tessary::Smurf {

/// A publisher identity: an account under which versions of an application go to a store. Its
/// password must never reach a log.
class Smurf final : public Libs::JSON::JSONBasedClass {
public:
    enum class STATUS { DRAFT = 1, PENDING, READY, KILLED };
    BOOST_DESCRIBE_NESTED_ENUM(STATUS, DRAFT, PENDING, READY, KILLED)

    using JSONBasedClass::Init;
    /// Takes the status and the platform as numbers, and throws for anything else. `ToJSON` writes
    /// their names, so an identity only ever comes from the service.
    void Init(const Json& json) override;
    Json ToJSON() const override;

    std::optional<std::string> Id;
    std::optional<std::string> OrgSlug;
    std::optional<std::string> Slug;
    std::optional<std::string> Name;
    std::optional<std::string> IdCardUrl;
    STATUS Status = STATUS::DRAFT;
    PLATFORM Platform = PLATFORM::NONE;
    std::optional<std::string> Address;
    std::optional<std::string> Mail;
    std::optional<std::string> Password;
    std::optional<std::string> WebsiteUrl;
    std::optional<std::string> ContactUrl;
    std::optional<std::string> PrivacyUrl;
    std::optional<std::string> GitBranch;
    std::optional<std::string> PhoneNumber;
    std::optional<std::string> SplashScreenUrl;
    std::optional<std::string> AppleDeveloperId;
    std::optional<std::string> AppStoreConnectId;
};

}  // namespace Pelkor::Services::Tessary::Smurf
