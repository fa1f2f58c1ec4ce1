/*
 * Checks the solids that mesh data describes, the rejection of unusable values, and how renderers
 * share materials. Meshes are made by spawning an object from a line of scene data, so parsing and
 * building are tested together. Solids are judged by their signed volume, which exposes holes and
 * triangles facing the wrong way as well as wrong sizes.
 */
#include "engine/render/mesh/mesh.h"

#include <numbers>

#include "base/data/data_node.h"
#include "engine/render/mesh_renderer.h"
#include "support/runtime_test.h"

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class MeshTest : public RuntimeTest {
protected:
    MeshTest() { Launch(); }

    MeshRenderer& Show(const std::string& fields) {
        return *Spawn("MeshRenderer: {" + fields + "}").GetComponent<MeshRenderer>();
    }
};

/// Right only when the surface is closed and every triangle faces outwards.
float VolumeOf(const Geometry& geometry) {
    // Sums the signed tetrahedra between each triangle and the origin. On a closed surface the
    // parts outside cancel out; a triangle turned inwards counts with the wrong sign.
    float volume = 0;
    for (std::size_t first = 0; first < geometry.indices.size(); first += 3) {
        const auto corner = [&](std::size_t index) {
            // The shift keeps faces from lying in a plane through the origin, where a missing one
            // would add zero and go unnoticed. A closed surface has the same volume anywhere.
            return geometry.vertices[geometry.indices[first + index]].position + Vec3(1, 2, 3);
        };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(MeshTest, EverySolidIsClosedAndOfItsProperVolume) {
    // The capsule is a sphere of 4/3 pi plus a cylinder of length 2, together 10/3 pi. The
    // L-shaped polygon has area 4 - 1 = 3 and depth 1. The mirrored box must still give +1, so its
    // triangles may not be left inside out.
    const std::pair<std::string, float> solids[] = {
        {"shape: Box, size: [1, 2, 3]", 6},
        {"shape: Box, size: [1, 2, 3], bevel: 0.05", 6},
        {"shape: Box, scale: [-1, 1, 1]", 1},
        {"shape: Sphere, radius: 1, segments: 48", 4 * kPi / 3},
        {"shape: Capsule, radius: 1, segments: 48, end: [0, 0, 2]", 10 * kPi / 3},
        {"shape: Cylinder, radius: 1, segments: 48, bevel: 0.05", kPi},
        {"shape: Cone, radius: 1, height: 3, segments: 48", kPi},
        {"shape: Polygon, points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]", 3},
    };
    for (const auto& [fields, volume] : solids) {
        const Mesh::Piece& piece = Show("mesh: {" + fields + "}").mesh->Pieces().at(0);
        // The 2 percent leaves room for bevels and for round shapes made of flat sides: a circle
        // of 48 segments loses about 0.3 percent of its area.
        EXPECT_NEAR(VolumeOf(piece.geometry), volume, volume * 0.02F) << fields;
        EXPECT_NEAR(VolumeOf(piece.hull), volume, volume * 0.02F) << fields;
    }
}

TEST_F(MeshTest, AValueThatMakesNoShapeIsAMistakeInTheData) {
    // In turn: no shape at all, a negative radius, too few segments, too few points, and a bad
    // size nested in a list of parts.
    for (const std::string fields :
         {"radius: 1", "shape: Sphere, radius: -1", "shape: Disc, segments: 2",
          "shape: Polygon, points: [[0, 0], [1, 1]]", "parts: [{shape: Box, size: 0}]"}) {
        EXPECT_THROW(Show("mesh: {" + fields + "}"), DataError) << fields;
    }
}

TEST_F(MeshTest, ARenderersOwnMaterialIsCopiedOnceAndChangesNoOther) {
    MeshRenderer& original = Show("material: {name: Wall, color: '#FF0000'}");
    MeshRenderer& other = Show("");
    // The material must be shared before the first GetMaterial below, which gives the original
    // renderer a copy of its own.
    other.SetMaterials(original.SharedMaterials());

    original.GetMaterial().color.g = 1;

    // The green set above is still there, so a second GetMaterial returns the same copy and does
    // not start again from the shared one.
    EXPECT_EQ(original.GetMaterial().color, (Color{1, 1, 0}));
    EXPECT_EQ(original.GetMaterials().at(0)->Name(), "Wall (Instance)");
    EXPECT_EQ(other.GetMaterial().color, (Color{1, 0, 0}));
}

}  // namespace
}  // namespace Engine
