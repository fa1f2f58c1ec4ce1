#include "services/console/pelkor_scene_object_detail_view_builder.h"

#include "base/log.h"
#include "base/reflection/type_name.h"
#include "base/text/strings.h"
#include "core/reflection/introspection_extensions.h"
#include "core/reflection/types_getter.h"

namespace Pelkor::Services::DevTools::Console {
namespace {

using namespace Reflection;
using Engine::Component;
using Kits::ViewNode;
using enum BindingFlags;

struct MethodGroup {
    const char* title;
    BindingFlags flags;
    const char* prefix;
};

constexpr MethodGroup kMethodGroups[] = {
    {"Public Methods", Public | Instance, "public "},
    {"Non-Public Methods", NonPublic | Instance, ""},
    {"Public Static Methods", Public | Static, "public static "},
    {"Non-Public Static Methods", NonPublic | Static, "static "}};

void Write(const Ref<Component>& component, const ClassType* level, const std::string& name,
           const Value& value) {
    std::visit(
        [&]<class Plain>(const Plain& plain) {
            if constexpr (!std::same_as<Plain, std::monostate>) {
                IntrospectionExtensions::SetFieldValue(*component, name, plain, All, level);
            }
        },
        value);
}

void Invoke(const Ref<Component>& component, const Method& method, const std::string& signature) {
    // Only the entry of the component's own class takes the component's address.
    const Value result = method.isStatic ? method.invoke(nullptr, {})
                                         : Types()
                                               .ClassOf(*component)
                                               .FindMethod(method.name, 0)
                                               ->invoke(InstanceOf(*component), {});
    if (*method.result != typeid(void)) {
        const bool hasText = !std::holds_alternative<std::monostate>(result);
        const std::string text = hasText ? Snapshot{result}.ToString() : "";
        Log::Info("Invoking: {}\n\t{}", signature, Strings::Replace(text, "\n", "\n\t"));
    }
}

std::vector<const Method*> CallableMethods(const ClassType& type, BindingFlags flags) {
    std::vector<const Method*> methods;
    for (const Method& method : type.methods) {
        if (!method.isInherited && method.parameters.empty() &&
            IntrospectionExtensions::Selects(flags, method)) {
            methods.push_back(&method);
        }
    }
    std::ranges::sort(methods, {}, &Method::name);
    return methods;
}

}  // namespace

void PelkorSceneObjectDetailViewBuilder::RebuildView() {
    if (!std::exchange(_alreadyInit, true)) {
        _showBaseClasses = false;
    }
    AnalyzeSceneObject();
    ViewNode& page = ClearView();
    page.AddCategory("Settings", true)
        .AddCheckbox("Show base classes", _showBaseClasses,
                     [this](bool isOn) { _showBaseClasses = isOn; });
    for (const auto& [className, component, classes] : _components) {
        ViewNode& category = page.AddCategory(className);
        for (const ClassInfo& level : classes) {
            DisplayFields(category, component, level);
            DisplayMethods(category, component, *level.type);
            if (!_showBaseClasses) {
                break;
            }
        }
    }
}

std::string PelkorSceneObjectDetailViewBuilder::GetTypeName(const std::type_info& type) {
    return Tools::Runtime::PostProcess::TypesGetter::GetSimpleName(type);
}

void PelkorSceneObjectDetailViewBuilder::AnalyzeSceneObject() {
    _components.clear();
    if (!_sceneObject) {
        return;
    }
    for (Component& component : _sceneObject->Components()) {
        ComponentInfo info{NameOf(typeid(component)), component};
        if (const ClassType* own = Types().Find(typeid(component))) {
            for (const ClassType* level : own->Chain()) {
                if (!IsExcludedBaseClass(*level)) {
                    info.classes.push_back(CollectFields(component, *level));
                }
            }
        }
        _components.push_back(std::move(info));
    }
}

void PelkorSceneObjectDetailViewBuilder::DisplayFields(ViewNode& parent,
                                                       const Ref<Component>& component,
                                                       const ClassInfo& level) {
    const std::string className = level.type->Name();
    ViewNode& variables = parent.AddCategory(className + " Variables", true);
    variables.AddResizableText(
        fmt::format("{}<size=110%>{}<size=85%>\n", kUniqueColorTag, className));
    for (const auto& [name, type, valueText] : level.fields) {
        if (!variables.AddEditor(name, *type, valueText,
                                 std::bind_front(Write, component, level.type, name))) {
            variables.AddResizableText(fmt::format("<alpha=#66>{}<alpha=#FF> {} = {}\n\n",
                                                   GetTypeName(type->Id()), name, valueText));
        }
    }
}

void PelkorSceneObjectDetailViewBuilder::DisplayMethods(ViewNode& parent,
                                                        const Ref<Component>& component,
                                                        const ClassType& level) {
    ViewNode& methods = parent.AddCategory(level.Name() + " Methods");
    for (const auto& [title, flags, prefix] : kMethodGroups) {
        ViewNode& group = methods.AddCategory(title, true);
        for (const Method* method : CallableMethods(level, flags)) {
            const std::string call =
                fmt::format("{} {}()", GetTypeName(*method->result), method->name);
            group.AddButton(fmt::format("<alpha=#66>{}<alpha=#FF>{}", prefix, call),
                            std::bind_front(Invoke, component, std::cref(*method), prefix + call));
        }
    }
}

}  // namespace Pelkor::Services::DevTools::Console
