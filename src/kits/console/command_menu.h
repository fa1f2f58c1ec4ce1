#pragma once

#include <map>
#include <memory>

#include "kits/console/console_command.h"
#include "kits/console/view_builder.h"

namespace Kits {

/// The console's first page: its commands, in alphabetical order under their folders.
class CommandMenu final : public ViewBuilder {
public:
    /// A path is "Folder/Entry", with any number of folders. Throws for one that is taken.
    void Add(const std::string& path, std::unique_ptr<ConsoleCommand> command);

    std::string Title() const override { return "Commands"; }
    void RebuildView() override;

private:
    std::map<std::string, std::unique_ptr<ConsoleCommand>> _commands;
};

}  // namespace Kits
