#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh/mesh.h"

namespace Engine {

/// Shows a mesh, with one material for each of its slots.
class MeshRenderer : public Drawable {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    /// What the name of a renderer's own copy of a material ends with.
    static constexpr std::string_view kCopySuffix = " (Instance)";

    void OnFieldsChanged() override;
    void Draw(DrawQueue& queue) const override;

    /// The materials as they were given: changing one changes every renderer that has it.
    const Materials& SharedMaterials() const { return _materials; }

    /// The renderer's own copies, made on first use, which can be changed for it alone.
    const Materials& GetMaterials();

    /// Its own copy of the first material, or of a white one when it has none.
    Material& GetMaterial();

    void SetMaterials(Materials materials) { _materials = std::move(materials); }
    void SetMaterial(std::shared_ptr<Material> material) { _materials = {std::move(material)}; }

    std::shared_ptr<Mesh> mesh;
    Color tint;            ///< multiplies every colour; transparent when not opaque
    bool outlined = true;  ///< false keeps it out of the outline of the figure it belongs to
    /// Scaling along x and y moves the mesh's four quarters apart and leaves their shape alone, so
    /// that a unit box keeps its bevel and corners at any size.
    bool sliced = false;

private:
    Materials _materials;
    std::shared_ptr<Material> _material;  ///< data's short way to give just one
    Materials _ownCopies;

    BOOST_DESCRIBE_CLASS(MeshRenderer, (Drawable), (mesh, tint, outlined, sliced), (),
                         (_materials, _material))
};

}  // namespace Engine
