#pragma once

#include <cstddef>
#include <string>

#include "base/data/data_node.h"

namespace Platform {

/// The most bytes that a YAML document may hold. The parser takes some 270 bytes of memory for each
/// byte of a dense one, such as a long list of one-letter items, so this keeps it to some 70 MB;
/// the largest file that the game ships takes 10 KB, and a real settings file a few.
constexpr std::size_t kLargestYaml = 256 * 1024;

/// Parses one YAML document. Throws a `DataError` that names the file and line of bad syntax, of
/// a key written twice, or of where the document unfolds into too much once its aliases are
/// repeated, and that names the file of a document larger than `kLargestYaml`.
DataNode ParseYaml(const std::string& text, const std::string& fileName);

}  // namespace Platform
