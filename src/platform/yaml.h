#pragma once

#include <string>

#include "base/data/data_node.h"

namespace Platform {

/// Parses one YAML document. Throws a `DataError` that names the file and line of bad syntax or
/// of a key written twice.
DataNode ParseYaml(const std::string& text, const std::string& fileName);

}  // namespace Platform
