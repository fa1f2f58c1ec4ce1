#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/mesh/mesh_part.h"

namespace Engine {

/// A shape to draw: one primitive, written in the mesh's own fields, or several under `parts`.
class Mesh : public Asset, public MeshPart {
public:
    /// A part, built.
    struct Piece {
        Geometry geometry;
        Geometry hull;
        Color color;
        std::optional<Color> shadeColor;
        std::size_t slot = 0;
    };

    void OnFieldsChanged() override;

    const std::vector<Piece>& Pieces() const { return _pieces; }

    /// A sphere that holds the whole mesh.
    Vec3 BoundsCenter() const { return _boundsCenter; }
    float BoundsRadius() const { return _boundsRadius; }

    std::vector<MeshPart> parts;

private:
    void AddPiece(const MeshPart& part);
    void MeasureBounds();

    std::vector<Piece> _pieces;
    Vec3 _boundsCenter{0};
    float _boundsRadius = 0;

    BOOST_DESCRIBE_CLASS(Mesh, (Asset, MeshPart), (parts), (), ())
};

}  // namespace Engine
