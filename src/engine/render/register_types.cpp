/*
 * Hands the types that draw the world to the reflection register in two lists, one of assets such
 * as textures and meshes and one of the components that sit on scene objects.
 */
#include "engine/render/register_types.h"

#include "base/reflection/register.h"
#include "engine/particles/particle_system.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/coat.h"
#include "engine/render/lean.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace Engine {

void RegisterRenderTypes() {
    using Reflection::Register;
    // A new asset type joins this list, and a new component the next.
    Register<Texture, RenderTarget, Sprite, Shader, Material, Mesh>();
    Register<Camera, MeshRenderer, Coat, Lean, Outline, BlobShadow, SpriteRenderer, TrailRenderer,
             ParticleSystem>();
}

}  // namespace Engine
