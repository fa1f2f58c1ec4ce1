/*
 * Builds the menu page from a map sorted by path. The leading names of a path become nested
 * categories, and the last becomes a button, followed by editors for the command's fields. Buttons
 * and editors point into the command objects, which the map owns and does not remove.
 */
#include "kits/console/command_menu.h"

#include "base/context.h"
#include "base/reflection/snapshot.h"
#include "base/reflection/type_registry.h"
#include "base/text/strings.h"
#include "kits/console/console_kit.h"

namespace Kits {
namespace {

/// Paths come in order, so a folder that exists already is the last row of its parent.
ViewNode& Enter(ViewNode& parent, const std::string& folder) {
    // The kind is tested too, since a button can bear the folder's name, as with the paths `A` and
    // `A/B`.
    const bool exists = !parent.children.empty() && parent.children.back().label == folder &&
                        parent.children.back().kind == ViewNode::Kind::Category;
    return exists ? parent.children.back() : parent.AddCategory(folder, true);
}

void AddSettings(ViewNode& folder, ConsoleCommand& command) {
    const Reflection::ClassType* type = Reflection::Types().Find(typeid(command));
    // A class that is not registered gets its button without settings.
    if (type == nullptr) {
        return;
    }
    for (const Reflection::Field& field : type->fields) {
        void* address = field.address(Reflection::InstanceOf(command));
        folder.AddEditor(std::string(field.name), field.type(),
                         Reflection::Snapshot::Of(field.type(), address).ToString(),
                         [&command, &field, address](const Reflection::Value& value) {
                             field.type().As<Reflection::ValueType>()->Set(address, value);
                             command.OnFieldsChanged();
                         });
    }
}

void Run(ConsoleCommand& command) {
    // An exception from here skips the closing, so the console stays open.
    command.Execute();
    if (!command.keepsConsoleOpen) {
        State<ConsoleKit>().Close();
    }
}

}  // namespace

void CommandMenu::Add(const std::string& path, std::unique_ptr<ConsoleCommand> command) {
    if (!_commands.emplace(path, std::move(command)).second) {
        throw std::logic_error("Two console commands have the path " + path);
    }
}

void CommandMenu::RebuildView() {
    ViewNode& page = ClearView();
    for (const auto& [path, command] : _commands) {
        const std::vector<std::string> names = Strings::Split(path, '/');
        ViewNode* folder = &page;
        // The path `Cheats/Money/Add` enters `Cheats`, then `Money`, and leaves `Add` for the
        // button.
        for (const std::string& name : std::span(names).first(names.size() - 1)) {
            folder = &Enter(*folder, name);
        }
        folder->AddButton(names.back(), std::bind_front(Run, std::ref(*command)));
        AddSettings(*folder, *command);
    }
}

}  // namespace Kits
