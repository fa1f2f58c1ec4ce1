#pragma once

#include <string>
#include <vector>

namespace App {

/// The whole program, given the arguments after its name. Gives its exit status: 0 after a quit,
/// 1 when it cannot run here, 2 for a bad option or setting.
int Run(const std::vector<std::string>& arguments);

}  // namespace App
