/*
 * Puts an object's mesh into the draw queue with its materials, tint and outline. A mesh out of
 * view is dropped before the parents are searched for a coat and an outline. Drawing reads the
 * material list as it stands, so copies made by the getters replace the shared materials there.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/coat.h"
#include "engine/render/draw_queue.h"
#include "engine/render/mesh/mesh_drawing.h"
#include "engine/render/outline.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void MeshRenderer::OnFieldsChanged() {
    if (_material) {
        // Emptying the field keeps a later call from overwriting the list with it again.
        SetMaterial(std::exchange(_material, nullptr));
    }
}

void MeshRenderer::Draw(DrawQueue& queue) const {
    if (!mesh) {
        return;
    }
    MeshDrawing drawing{*mesh, GetTransform().WorldMatrix(), _materials, tint, order};
    if (sliced) {
        drawing.Slice();
    }
    if (!drawing.MayBeSeen(queue.GetView())) {
        return;
    }
    // Only a renderer with no materials of its own wears a coat, whose one material then serves
    // every slot.
    if (const Coat* coat = _materials.empty() ? Owner().GetComponentInParent<Coat>() : nullptr) {
        drawing.materials = {&coat->material, 1};
    }
    const Outline* outline = Owner().GetComponentInParent<Outline>();
    if (outline != nullptr && outline->IsEnabled() && outline->width > 0 && outline->color.a > 0) {
        drawing.outline = outline;
        drawing.isOutlined = outlined;
    }
    drawing.AddTo(queue);
}

const MeshRenderer::Materials& MeshRenderer::GetMaterials() {
    for (std::shared_ptr<Material>& material : _materials) {
        // Copies made earlier are kept, and a material set since then is copied now.
        if (material && std::ranges::find(_ownCopies, material) == _ownCopies.end()) {
            material = material->Copy(material->Name() + std::string(kCopySuffix));
        }
    }
    _ownCopies = _materials;
    return _materials;
}

// Filling an empty list also means that `Draw` no longer looks for a coat.
Material& MeshRenderer::GetMaterial() {
    _materials.resize(std::max<std::size_t>(_materials.size(), 1));
    if (!_materials.front()) {
        _materials.front() = std::make_shared<Material>();
    }
    return *GetMaterials().front();
}

}  // namespace Engine
