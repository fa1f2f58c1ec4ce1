/*
 * Reads field values that refer to scene objects and leaves the rest to AssetReader. Read picks
 * out method calls and ReadValue picks out references; both resolve the written path with
 * ReadObject and then search the object and its components for a part that fits. Paths start at
 * `_self` or `_fileRoot`, so the hierarchy must be complete before a field is read.
 */
#include "engine/assets/object_reader.h"

#include <fmt/format.h>

#include "base/reflection/type_registry.h"
#include "base/text/strings.h"
#include "engine/scene/method_call.h"

namespace Engine {
namespace {

/// The object, then its components.
std::vector<Object*> PartsOf(SceneObject& object) {
    std::vector<Object*> parts{&object};
    object.Collect(parts);
    return parts;
}

/// The pieces of "Object.Method(argument)".
struct CallText {
    std::string path;
    std::string method;
    std::optional<std::string> argument;
};

CallText SplitCall(const DataNode& node) {
    const std::string& text = node.Text();
    const std::size_t open = text.find('(');
    // The search runs backwards from the parenthesis, so a dot inside the argument, as in
    // "Gun.Wait(0.5)", is not taken for the separator.
    const std::size_t dot = text.rfind('.', open);
    if (dot == text.npos || (open != text.npos && !text.ends_with(')'))) {
        node.Fail("expected Object.Method or Object.Method(argument)");
    }
    // "Shop/Close.Hide(3)" has its dot at 10 and its parenthesis at 15, which gives "Shop/Close",
    // "Hide" and "3". A leading dot means the object itself. Without a parenthesis the length is
    // huge and substr stops at the end of the text.
    CallText call{dot == 0 ? "." : text.substr(0, dot), text.substr(dot + 1, open - dot - 1)};
    if (open != text.npos) {
        call.argument = text.substr(open + 1, text.size() - open - 2);
    }
    return call;
}

/// Without a wired argument, a method that takes one may still get it from its event.
const Reflection::Method* FindWirable(const Object& receiver, const CallText& call) {
    const Reflection::ClassType& type = Reflection::Types().ClassOf(receiver);
    const Reflection::Method* plain = call.argument ? nullptr : type.FindMethod(call.method, 0);
    return plain != nullptr ? plain : type.FindMethod(call.method, 1);
}

}  // namespace

void ObjectReader::Read(const DataNode& node, const Reflection::Type& type, void* address) {
    if (type.Id() == typeid(MethodCall)) {
        *static_cast<MethodCall*>(address) = ReadCall(node);
    } else {
        AssetReader::Read(node, type, address);
    }
}

Reflection::Value ObjectReader::ReadValue(const DataNode& node, const Reflection::ValueType& type) {
    if (type.GetShape() != Reflection::ValueType::Shape::Reference) {
        return AssetReader::ReadValue(node, type);
    }
    if (node.IsNull()) {
        return Ref<Object>();
    }
    // The first fit wins, and the object itself is tried before its components.
    for (Object* part : PartsOf(ReadObject(node))) {
        if (type.Accepts(Ref<Object>(part))) {
            return Ref<Object>(part);
        }
    }
    node.Fail(fmt::format("\"{}\" has no component that fits a {}", node.Text(), type.FullName()));
}

SceneObject& ObjectReader::ReadObject(const DataNode& path) const {
    SceneObject* object = nullptr;
    try {
        for (const std::string& name : Strings::Split(path.Text(), '/')) {
            SceneObject& from = object != nullptr ? *object : _self;
            // "/Shop/Close" splits into an empty piece, which selects the file root, then two
            // names looked up step by step from there. Only a plain name at the very start uses
            // FindNearest. Going above the topmost object gives null and fails below.
            object = name.empty()        ? &_fileRoot
                     : name == "."       ? &from
                     : name == ".."      ? from.Parent()
                     : object != nullptr ? object->Find(name)
                                         : FindNearest(name);
            if (object == nullptr) {
                throw std::invalid_argument(fmt::format("there is no object \"{}\"", path.Text()));
            }
        }
    } catch (const std::invalid_argument& error) {
        path.Fail(error.what());
    }
    return *object;
}

SceneObject* ObjectReader::FindNearest(const std::string& name) const {
    for (SceneObject* scope = &_self; scope != nullptr; scope = scope->Parent()) {
        // The scope's own name is tried before what lies below it, so a path may name the
        // component's own object or one of its ancestors.
        if (scope->Name() == name) {
            return scope;
        }
        if (SceneObject* found = scope->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

MethodCall ObjectReader::ReadCall(const DataNode& node) {
    const CallText text = SplitCall(node);
    MethodCall call{.method = text.method};
    const Reflection::Method* method = nullptr;
    for (Object* part : PartsOf(ReadObject(node.WithText(text.path)))) {
        const Reflection::Method* candidate = FindWirable(*part, text);
        // A Transform is passed over even when it has the method, so it neither receives the call
        // nor makes it ambiguous.
        if (candidate == nullptr || dynamic_cast<Transform*>(part) != nullptr) {
            continue;
        }
        // The exchange stores this candidate and returns the previous one; a second match is an
        // error rather than a silent choice by component order.
        if (std::exchange(method, candidate) != nullptr) {
            node.Fail(
                fmt::format("more than one component of \"{}\" has {}", text.path, text.method));
        }
        call.target = part;
    }
    if (method == nullptr) {
        node.Fail(fmt::format("\"{}\" has no such method as {}", text.path, text.method));
    }
    if (text.argument) {
        // With an argument present, FindWirable looks only for methods of one parameter, so the
        // first parameter exists and its type decides how the text is read.
        const Reflection::Value argument =
            ReadValue(node.WithText(*text.argument), *method->parameters[0]);
        if (const auto* object = std::get_if<Ref<Object>>(&argument)) {
            call.objectArgument = *object;
        } else {
            call.argument = argument;
        }
    }
    return call;
}

}  // namespace Engine
