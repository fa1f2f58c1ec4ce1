#include "platform/http_message.h"

#include <fmt/format.h>

#include "base/text/strings.h"

namespace Platform {

std::optional<std::string> HttpResponse::Failure() const {
    const bool isSuccess = status >= 200 && status < 300;
    if (error || isSuccess) {
        return error;
    }
    return fmt::format("HTTP error {}", status);
}

std::string EncodeForm(const HttpFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", Strings::PercentEncode(name),
                            Strings::PercentEncode(value));
    }
    return form;
}

}  // namespace Platform
