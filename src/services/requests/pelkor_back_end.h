#pragma once

#include "core/network/back_end.h"

namespace Pelkor::Services::DevTools::Request {

/// Answers the calls of the kit's foundation through the request layer.
class PelkorBackEnd final : public BackEnd {
public:
    Answer PushSave(const std::string& route, const Json& body) override;
    Answer PullSave(const std::string& route, const Json& parameters) override;
    Answer UpdateApplication(const std::string& route, const Json& application,
                             const std::optional<FormFile>& file) override;
    std::shared_ptr<Libs::JSON::JSONBasedClass> FindIdentity(const std::string& name) override;
};

}  // namespace Pelkor::Services::DevTools::Request
