#pragma once

#include <string>

namespace Pelkor::Services::DevTools::Request {

/// A file to attach to a form.
struct FormFile {
    std::string Name;
    std::string Bytes;
    std::string MimeType;  ///< may be empty
};

}  // namespace Pelkor::Services::DevTools::Request
