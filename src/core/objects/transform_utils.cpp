/*
 * Sets, resets and copies transforms, and searches the hierarchy below them. The setters that take
 * single numbers read the current value, let Over replace the numbers that were given, and write
 * the whole back. The walks over children work through scene objects and hand back their
 * transforms.
 */
#include "core/objects/transform_utils.h"

#include "base/maths/random.h"
#include "core/objects/scene_object_extensions.h"

namespace Pelkor::Tools::Extensions {
namespace {

using namespace Engine;

// With a boolean mask mix selects and does not interpolate, so no NaN leaks into the result. A
// current (1, 2, 3) and a given (kKeep, 5, kKeep) make (1, 5, 3).
Vec3 Over(Vec3 current, Vec3 given) {
    return glm::mix(given, current, glm::isnan(given));
}

}  // namespace

// Position and rotation are cleared in world space, so under a moved parent the local position
// does not become zero.
void TransformUtils::Reset(Transform& transform) {
    transform.SetPosition(Vec3(0));
    transform.SetRotation(Math::kNoRotation);
    transform.SetLocalScale(Vec3(1));
}

// The local scale is copied as it is, so the two can differ in world size when their parents are
// scaled differently.
void TransformUtils::ApplyFrom(Transform& destination, const Transform& source) {
    destination.SetPosition(source.Position());
    destination.SetRotation(source.Rotation());
    destination.SetLocalScale(source.LocalScale());
}

void TransformUtils::SetPosition(Transform& transform, float x, float y, float z) {
    transform.SetPosition(Over(transform.Position(), {x, y, z}));
}

void TransformUtils::SetLocalPosition(Transform& transform, float x, float y, float z) {
    transform.SetLocalPosition(Over(transform.LocalPosition(), {x, y, z}));
}

// Kept angles are read back from the quaternion. They can differ from the numbers last set, as
// several triples describe the same turn.
void TransformUtils::SetRotation(Transform& transform, float x, float y, float z) {
    transform.SetRotation(ToQuaternion(Over(ToVector(transform.Rotation()), {x, y, z})));
}

void TransformUtils::SetLocalRotation(Transform& transform, float x, float y, float z) {
    transform.SetLocalRotation(ToQuaternion(Over(ToVector(transform.LocalRotation()), {x, y, z})));
}

void TransformUtils::SetScale(Transform& transform, float x, float y, float z) {
    transform.SetLocalScale(Over(transform.LocalScale(), {x, y, z}));
}

// An angle of -90 becomes 270, and 360 becomes 0. A value such as -0.000001 rounds to 360 in the
// addition, which the remainder then brings to 0.
Vec3 TransformUtils::ToVector(Quat rotation) {
    // Adding the turn first keeps a tiny negative angle from coming out as 360.
    return glm::mod(Math::ToEuler(rotation) + 360.0F, 360.0F);
}

Vec3 TransformUtils::RandomPointInside(Vec3 bounds) {
    const auto draw = [] { return Random::Range(-0.5F, 0.5F); };
    // Each axis has its own draw: bounds of (2, 4, 6) give x within 1, y within 2 and z within 3
    // of the origin. The braces fix the order of the draws as x, y, z.
    return bounds * Vec3{draw(), draw(), draw()};
}

void TransformUtils::Rescale(LayoutRect& rect, float width, float height, RESCALE_MODE fit) {
    rect.SetSize(RescaledSize(rect.Size(), {width, height}, fit));
}

void TransformUtils::ForAllChildren(const SceneObject& parent,
                                    const std::function<void(SceneObject&)>& action) {
    // Walks a copy of handles, so the action may destroy or move children. Each handle is tested
    // just before its turn, because an earlier action may have destroyed that child.
    for (const Ref<SceneObject>& child : SceneObjectExtensions::GetChildren(parent)) {
        if (child) {
            action(*child);
        }
    }
}

void TransformUtils::ForAllChildren(const Transform& parent,
                                    const std::function<void(Transform&)>& action) {
    ForAllChildren(parent.Owner(), [&](const SceneObject& child) { action(child.GetTransform()); });
}

Transform* TransformUtils::FindChildWithName(Transform& transform, std::string_view name) {
    if (transform.Owner().Name() == name) {
        return &transform;
    }
    // All direct children are compared before any is entered, so a child wins over a grandchild
    // under an earlier sibling. Below that the search goes depth first: a match deep under the
    // first child comes before a shallower one under the second.
    const auto children = transform.Owner().Children();
    if (const auto direct = std::ranges::find(children, name, &SceneObject::Name);
        direct != children.end()) {
        return &(*direct).GetTransform();
    }
    for (const SceneObject& child : children) {
        if (Transform* found = FindChildWithName(child.GetTransform(), name)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Transform*> TransformUtils::FindChildrenWithName(Transform& transform,
                                                             std::string_view name) {
    // Inactive objects are searched too, and the filter keeps the order of the list. The pointers
    // do not own their transforms, so they must not outlive the objects.
    std::vector<Transform*> found =
        transform.Owner().GetComponentsInChildren<Transform>(Inactive::Include);
    std::erase_if(found, [&](const Transform* each) { return each->Owner().Name() != name; });
    return found;
}

}  // namespace Pelkor::Tools::Extensions
