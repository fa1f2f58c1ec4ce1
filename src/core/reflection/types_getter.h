#pragma once

#include "base/reflection/type_registry.h"

namespace Pelkor::Tools::Runtime::PostProcess {

/// Finds registered classes by what they derive from, in the order of their registration.
///
/// A class's first described base is its base type, and the others are its interfaces. A class
/// template is named by any instance of it: `Singleton<Shop>` stands for every `Singleton`.
class TypesGetter {
public:
    using Classes = std::vector<const Reflection::ClassType*>;

    static const Classes& GetAllTypes() { return Reflection::Types().All(); }

    /// Every class that is a `type` and is not abstract.
    static Classes GetTypesThatImplementsInterface(const std::type_info& type);

    /// Every class whose direct base is an instance of the template.
    static Classes GetTypesThatImplementsGenericClass(const std::type_info& type);

    /// A class is listed once for each of its interfaces that is an instance of the template, and
    /// for all of them when its base is one.
    static Classes GetAllTypesImplementingOpenGenericInterface(
        const std::type_info& openGenericType);

    /// Whether the class, or one along its base types, is an instance of the template.
    static bool IsSubclassOfRawGeneric(const Reflection::ClassType& toCheck,
                                       const std::type_info& generic);

    /// Without namespaces or outer classes, as in "Enemy", "Single" or "List<Int32>". A handle
    /// goes by the name of its target.
    static std::string GetSimpleName(const std::type_info& t);
    static std::string GetSimpleName(std::string_view fullName);

    template <class T>
    static Classes GetTypesThatImplementsInterface() {
        return GetTypesThatImplementsInterface(typeid(T));
    }
    template <class T>
    static Classes GetTypesThatInheritFrom() {
        return GetTypesThatImplementsInterface(typeid(T));
    }
    template <class T>
    static Classes GetTypesThatImplementsGenericClass() {
        return GetTypesThatImplementsGenericClass(typeid(T));
    }

    /// One new object of each class. These throw for a class that cannot be made without
    /// arguments.
    template <class T>
    static std::vector<std::unique_ptr<T>> GetClassesThatImplementsInterface() {
        return CreateEach<T>(GetTypesThatImplementsInterface<T>());
    }
    template <class T>
    static std::vector<std::unique_ptr<T>> GetClassesThatInheritFrom() {
        return GetClassesThatImplementsInterface<T>();
    }
    template <class T>
    static std::vector<std::unique_ptr<Object>> GetClassesThatImplementsGenericClass() {
        return CreateEach<Object>(GetTypesThatImplementsGenericClass<T>());
    }

private:
    static std::unique_ptr<Object> Create(const Reflection::ClassType& type);

    template <class T>
    static std::vector<std::unique_ptr<T>> CreateEach(const Classes& classes) {
        std::vector<std::unique_ptr<T>> objects;
        for (const Reflection::ClassType* type : classes) {
            objects.emplace_back(dynamic_cast<T*>(Create(*type).release()));
        }
        return objects;
    }
};

}  // namespace Pelkor::Tools::Runtime::PostProcess
