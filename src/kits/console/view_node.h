#pragma once

#include <functional>
#include <list>
#include <string>

#include "base/reflection/type.h"

namespace Kits {

/// One row of a console view. Labels obey the size, alpha and colour tags of `Engine::Text`.
struct ViewNode {
    enum class Kind { Category, Text, Button, Checkbox, Input, NumericInput };

    /// A heading that folds the rows added to it.
    ViewNode& AddCategory(std::string title, bool startsOpen = false);

    /// As tall as its words need.
    void AddResizableText(std::string words);
    void AddButton(std::string caption, std::function<void()> press);
    void AddCheckbox(std::string name, bool isChecked, std::function<void(bool)> toggle);

    /// `edit` hears the whole text after each keystroke.
    void AddInput(std::string name, std::string value, std::function<void(std::string)> edit);

    /// The input or checkbox that suits a 32-bit integer, a real number, a text or a truth value;
    /// `write` hears only values that the type can hold. False, and no row, for other types.
    bool AddEditor(std::string name, const Reflection::Type& type, std::string valueText,
                   std::function<void(const Reflection::Value&)> write);

    Kind kind = Kind::Category;
    std::string label;
    std::string text;   ///< of an input
    bool isOn = false;  ///< a checkbox is checked, or a category open when first shown
    std::function<void()> onPress;
    std::function<void(std::string)> onEdit;
    std::list<ViewNode> children;
};

}  // namespace Kits
