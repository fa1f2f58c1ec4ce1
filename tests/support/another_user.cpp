#include "support/another_user.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>

#include <fmt/format.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"

namespace {

constexpr int kBecame = 0;
constexpr int kCouldNotBecome = 1;

void WriteAll(int output, const std::string& text) {
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(output, text.data() + written, text.size() - written);
        if (count < 0 && errno != EINTR) {
            return;
        }
        written += std::max<ssize_t>(count, 0);
    }
}

/// In the child, which leaves by `_exit` alone so that nothing of the parent's runs twice.
[[noreturn]] void RunAs(uid_t user, const std::function<std::string()>& body, int output) {
    if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0) {
        WriteAll(output, "Cannot become user " + std::to_string(user));
        _exit(kCouldNotBecome);
    }
    std::string said;
    try {
        said = body();
    } catch (const std::exception& error) {
        said = error.what();
    }
    WriteAll(output, said);
    _exit(kBecame);
}

}  // namespace

bool MayBecomeAnotherUser() {
    return geteuid() == 0;
}

std::string AsUser(uid_t user, const std::function<std::string()>& body) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        throw std::runtime_error("Cannot make a pipe");
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        RunAs(user, body, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    if (child < 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("Cannot start a child process");
    }
    const std::string said = Platform::ReadFile(fmt::format("/dev/fd/{}", pipeEnds[0]));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kBecame) {
        throw std::runtime_error(said.empty() ? "The child process failed" : said);
    }
    return said;
}
