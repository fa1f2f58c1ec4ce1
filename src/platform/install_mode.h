#pragma once

#include <boost/describe/enum.hpp>

namespace Platform {

/// How the application came onto the device.
enum class InstallMode { Store, Development, AdHoc, Enterprise, Editor, Unknown };
BOOST_DESCRIBE_ENUM(InstallMode, Store, Development, AdHoc, Enterprise, Editor, Unknown)

}  // namespace Platform
