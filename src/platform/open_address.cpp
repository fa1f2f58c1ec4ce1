/*
 * Hands a web address to the desktop's opener as a separate process. The address is checked first,
 * then the process is spawned, and a detached thread collects its exit status, which is not
 * reported.
 */
#include "platform/open_address.h"

#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/log.h"
#include "base/text/strings.h"

namespace Platform {
namespace {

bool IsWebAddress(std::string_view address) {
    const std::string lowered = Strings::ToLower(address);
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

/// The opener may live as long as the browser does, and must be waited for to leave no zombie.
void ReapInBackground(pid_t child) {
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

bool OpenAddress(const std::string& address) {
    if (address.empty()) {
        return false;
    }
    if (!IsWebAddress(address)) {
        Log::Warning("Not opening {}: it is not an http or https address", address);
        return false;
    }
    std::string opener = "xdg-open";
    std::string argument = address;
    char* const arguments[] = {opener.data(), argument.data(), nullptr};
    pid_t child = 0;
    // No shell is involved, so characters such as "&" reach the opener unchanged. The error is the
    // return value, not `errno`.
    if (const int error =
            posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("Cannot open {} with {}: {}", address, opener,
                     std::generic_category().message(error));
        return false;
    }
    ReapInBackground(child);
    return true;
}

}  // namespace Platform
