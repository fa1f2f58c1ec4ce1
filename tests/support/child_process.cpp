#include "support/child_process.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"

namespace {

using namespace std::chrono_literals;

void Await(const std::function<bool()>& condition, const ChildProcess& process) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("Waited in vain for a program that said: " + process.Output());
        }
        std::this_thread::sleep_for(10ms);
    }
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, _folder.Write("output", "").c_str(),
                                     O_WRONLY | O_APPEND, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error =
        posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("Cannot start " + command[0]);
    }
}

ChildProcess::~ChildProcess() {
    if (!_status) {
        Signal(SIGTERM);
        waitpid(_id, nullptr, 0);
    }
}

void ChildProcess::Signal(int signal) const {
    kill(_id, signal);
}

int ChildProcess::AwaitExit() {
    if (!_status) {
        int status = 0;
        Await([&] { return waitpid(_id, &status, WNOHANG) == _id; }, *this);
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *_status;
}

void ChildProcess::AwaitOutput(std::string_view text) const {
    Await([&] { return Output().find(text) != std::string::npos; }, *this);
}

std::string ChildProcess::Output() const {
    return Platform::ReadFile(_folder / "output");
}
