#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temporary_folder.h"

/// Another program, started with this one's environment and ended with this object at the latest.
/// Every wait throws after a generous time.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();

    void Signal(int signal) const;

    /// Its exit status, or 128 plus the signal that killed it.
    int AwaitExit();

    /// Waits until it has printed the text.
    void AwaitOutput(std::string_view text) const;

    /// Standard output and standard error so far.
    std::string Output() const;

private:
    TemporaryFolder _folder;
    int _id = 0;
    std::optional<int> _status;
};
