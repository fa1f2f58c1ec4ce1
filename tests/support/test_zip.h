#pragma once

#include <string>
#include <utility>
#include <vector>

/// The bytes of a zip archive of the given names and contents, of which there must be some.
std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& files);
