#include "platform/quit_signals.h"

#include <csignal>

namespace Platform {
namespace {

constexpr int kQuitSignals[] = {SIGINT, SIGTERM};

void ChangeMask(int change) {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : kQuitSignals) {
        sigaddset(&signals, signal);
    }
    pthread_sigmask(change, &signals, nullptr);
}

}  // namespace

void HoldQuitSignals() {
    ChangeMask(SIG_BLOCK);
    // A shell starts background jobs with SIGINT ignored, and SDL leaves such a signal alone.
    for (const int signal : kQuitSignals) {
        std::signal(signal, SIG_DFL);
    }
}

void ReleaseQuitSignals() {
    ChangeMask(SIG_UNBLOCK);
}

}  // namespace Platform
