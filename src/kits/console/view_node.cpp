/*
 * Builds the rows of a console page as a tree of plain data; whoever draws the tree runs the
 * callbacks stored in it. AddEditor chooses the row from the reflected type, trying the number
 * types one after another, and text that does not parse is kept from the writer.
 */
#include "kits/console/view_node.h"

#include "base/reflection/value_conversion.h"
#include "base/text/strings.h"

namespace Kits {
namespace {

using Write = std::function<void(const Reflection::Value&)>;

template <class Number>
bool AddNumberIf(ViewNode& parent, const Reflection::Type& type, const std::string& name,
                 const std::string& valueText, const Write& write) {
    if (type.Id() != typeid(Number)) {
        return false;
    }
    parent.AddInput(name, valueText, [write](const std::string& text) {
        const std::optional<Number> number = Strings::ToNumber<Number>(Strings::Trim(text));
        // Text that gives no number, or gives an infinity or a NaN, is dropped: the value stays as
        // it was until the text parses.
        if (number && std::isfinite(*number)) {
            write(Reflection::ToValue(*number));
        }
    });
    // AddInput has just appended the row, so the last child is the one to mark.
    parent.children.back().kind = ViewNode::Kind::NumericInput;
    return true;
}

}  // namespace

ViewNode& ViewNode::AddCategory(std::string title, bool startsOpen) {
    // The reference stays valid while siblings are added, because a std::list does not move its
    // elements.
    return children.emplace_back(ViewNode{.label = std::move(title), .isOn = startsOpen});
}

void ViewNode::AddResizableText(std::string words) {
    children.push_back({.kind = Kind::Text, .label = std::move(words)});
}

void ViewNode::AddButton(std::string caption, std::function<void()> press) {
    children.push_back(
        {.kind = Kind::Button, .label = std::move(caption), .onPress = std::move(press)});
}

// The row binds the opposite of the state it is built with, so pressing a checked box calls
// toggle(false). A second press before the page is rebuilt asks for the same value again.
void ViewNode::AddCheckbox(std::string name, bool isChecked, std::function<void(bool)> toggle) {
    children.push_back({.kind = Kind::Checkbox,
                        .label = std::move(name),
                        .isOn = isChecked,
                        .onPress = std::bind_front(std::move(toggle), !isChecked)});
}

void ViewNode::AddInput(std::string name, std::string value,
                        std::function<void(std::string)> edit) {
    children.push_back({.kind = Kind::Input,
                        .label = std::move(name),
                        .text = std::move(value),
                        .onEdit = std::move(edit)});
}

bool ViewNode::AddEditor(std::string name, const Reflection::Type& type, std::string valueText,
                         Write write) {
    if (type.Id() == typeid(bool)) {
        AddCheckbox(std::move(name), Strings::ToLower(valueText) == "true", std::move(write));
        return true;
    }
    if (type.Id() == typeid(std::string)) {
        AddInput(std::move(name), std::move(valueText), std::move(write));
        return true;
    }
    // The chain stops at the first type that matches, so at most one row is added. `write` is
    // copied rather than moved because a later attempt may still need it.
    return AddNumberIf<std::int32_t>(*this, type, name, valueText, write) ||
           AddNumberIf<std::uint32_t>(*this, type, name, valueText, write) ||
           AddNumberIf<float>(*this, type, name, valueText, write) ||
           AddNumberIf<double>(*this, type, name, valueText, write);
}

}  // namespace Kits
