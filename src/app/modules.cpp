#include "app/modules.h"

namespace App {

std::vector<std::function<void()>> Modules() {
    return {};
}

}  // namespace App
