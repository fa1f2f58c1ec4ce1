#pragma once

#include <vector>

#include "core/records/json_based_class.h"
#include "services/requests/pelkor_error.h"

namespace Pelkor::Services::DevTools::Request {

enum class PELKOR_STATUS { ERROR, SUCCESS };
BOOST_DESCRIBE_ENUM(PELKOR_STATUS, ERROR, SUCCESS)

/// The envelope of every answer of the back end. A new one is a success without data.
class APIResponse : public Libs::JSON::JSONBasedClass {
public:
    APIResponse() = default;
    explicit APIResponse(const Json& json) { APIResponse::Init(json); }

    static APIResponse SuccessResponse() { return {}; }
    static APIResponse FailResponse() { return APIResponse(Json::Object({{"status", 0}})); }

    using JSONBasedClass::Init;
    /// Throws for what is no object, and for an error that is none.
    void Init(const Json& json) override;
    Json ToJSON() const override;

    /// For people, on several lines. The data is in it, so a login's answer must not be logged.
    std::string ToString() const;

    bool IsSuccess() const { return Status == PELKOR_STATUS::SUCCESS; }

    /// Unless it is a success, throws its first error, or a plain one when it names none.
    void ThrowIfRefused() const;

    PELKOR_STATUS Status = PELKOR_STATUS::SUCCESS;
    Json Data = Json::Object();  ///< null when the back end sent something else than an object
    std::vector<PelkorError> Errors;
};

}  // namespace Pelkor::Services::DevTools::Request
