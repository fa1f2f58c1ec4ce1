/*
 * Rebuilds a mesh's pieces when its fields change, then measures them. Each part becomes geometry
 * and the hull made from it. The bounds come last, since they are taken from the finished hulls.
 */
#include "engine/render/mesh/mesh.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Engine {

void Mesh::OnFieldsChanged() {
    _pieces.clear();
    // A mesh with neither a shape nor parts also goes through, so that `AddPiece` refuses it.
    if (shape != MeshShape::None || parts.empty()) {
        AddPiece(*this);
    }
    for (const MeshPart& part : parts) {
        AddPiece(part);
    }
    MeasureBounds();
}

void Mesh::AddPiece(const MeshPart& part) {
    Geometry geometry = part.Build();
    if (geometry.indices.empty()) {
        throw std::invalid_argument("a mesh, and each of its parts, needs a shape with a size");
    }
    Geometry hull = geometry.Hull();
    _pieces.push_back({std::move(geometry), std::move(hull), part.color, part.shadeColor,
                       static_cast<std::size_t>(part.slot)});
}

void Mesh::MeasureBounds() {
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (const Piece& piece : _pieces) {
        for (const Geometry::Vertex& vertex : piece.hull.vertices) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
    }
    // The radius is half the diagonal of the box round the hulls: 0.87 for a unit cube.
    _boundsCenter = (min + max) / 2.0F;
    _boundsRadius = glm::distance(min, max) / 2;
}

}  // namespace Engine
