#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"

namespace Engine {

/// Designer data that is loaded once and shared, held by `std::shared_ptr`. It is read from YAML
/// through its described fields, or imported from a file of another format.
class Asset : public Object {
public:
    /// The last part of its path, or what its `name` says.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The extensions, such as ".svg", of the files that this class imports.
    virtual std::vector<std::string_view> ImportedExtensions() const { return {}; }

    /// Takes the bytes of such a file, or throws a sentence about what is wrong with them.
    virtual void Import(std::string_view /*extension*/, const std::string& /*bytes*/) {}

private:
    std::string _name;

    BOOST_DESCRIBE_CLASS(Asset, (Object), (), (), (_name))
};

}  // namespace Engine
