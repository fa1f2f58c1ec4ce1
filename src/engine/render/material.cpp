/*
 * Copies a material's described fields, works out its second tone and passes its properties to a
 * shader program.
 */
#include "engine/render/material.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/render/gpu/device.h"

namespace Engine {
namespace {

constexpr Color kShadeTint{0.7F, 0.7F, 0.78F};

}  // namespace

std::shared_ptr<Material> Material::Copy(std::string name) const {
    auto copy = std::make_shared<Material>();
    // Visits only public fields listed in BOOST_DESCRIBE_CLASS, so an unlisted one would not be
    // copied. Textures and the shader stay shared with the original.
    boost::mp11::mp_for_each<
        boost::describe::describe_members<Material, boost::describe::mod_public>>(
        [&](auto field) { (*copy).*field.pointer = this->*field.pointer; });
    copy->SetName(std::move(name));
    return copy;
}

Color Material::Shade() const {
    return shadeColor.value_or(color * kShadeTint);
}

void Material::Apply(const Gpu::Program& program, const Gpu::Device& device) const {
    for (const auto& [property, value] : floats) {
        // Fills all four components, so one float can also feed a vec2, vec3 or vec4.
        program.Set(property, Vec4(value));
    }
    for (const auto& [property, value] : vectors) {
        program.Set(property, value);
    }
    for (const auto& [property, value] : colors) {
        // Comes after the vectors, so a name in both ends with the colour.
        program.Set(property, value.ToVector());
    }
    for (const auto& [property, value] : textures) {
        program.Set(property, value ? value->Upload(device.Life()) : device.White());
    }
}

}  // namespace Engine
