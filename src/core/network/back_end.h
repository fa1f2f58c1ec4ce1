#pragma once

#include <optional>

#include "base/promise.h"
#include "core/network/form_file.h"
#include "core/records/json_based_class.h"

namespace Pelkor::Services::DevTools::Request {

/// The few calls that run from the kit's foundation up to its back-end services. The application
/// binds an implementation with `Provide<BackEnd>`; this one, which serves until then, refuses.
class BackEnd {
public:
    /// The back end's envelope, an `APIResponse`.
    using Answer = Promise<std::shared_ptr<Libs::JSON::JSONBasedClass>>;

    virtual ~BackEnd() = default;

    /// Hands the saved values over through the data loader, and asks for them back.
    virtual Answer PushSave(const std::string& /*route*/, const Json& /*body*/) { return Refuse(); }
    virtual Answer PullSave(const std::string& /*route*/, const Json& /*parameters*/) {
        return Refuse();
    }

    /// Posts an application's record as a member of staff.
    virtual Answer UpdateApplication(const std::string& /*route*/, const Json& /*application*/,
                                     const std::optional<FormFile>& /*file*/) {
        return Refuse();
    }

    /// The first loaded publisher identity of that name, a `Smurf`; null when there is none.
    virtual std::shared_ptr<Libs::JSON::JSONBasedClass> FindIdentity(const std::string& /*name*/) {
        return nullptr;
    }

private:
    static Answer Refuse() { return Answer::Rejected("No back end is bound"); }
};

}  // namespace Pelkor::Services::DevTools::Request
