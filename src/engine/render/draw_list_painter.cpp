/*
 * Uploads a list's vertices and indices once, then draws its batches in order, each as a range of
 * those indices. For each batch it picks the shader by kind, sets the screen size, the texture and
 * the clip, and draws.
 */
#include "engine/render/draw_list_painter.h"

#include "engine/render/draw_list.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/surface.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

using Vertex = DrawList::Vertex;
using Attribute = Gpu::TriangleBuffer::Attribute;

/// In the order of `DrawList::Kind`.
constexpr const char* kShaders[] = {"overlay/plain.glsl", "overlay/image.glsl",
                                    "overlay/shape.glsl", "overlay/glyph.glsl"};

}  // namespace

// Describes the layout of Vertex to the buffer. A field that changes its type there needs the
// matching attribute changed here.
DrawListPainter::DrawListPainter(Gpu::Device& device)
    : _device(device),
      _triangles(device.Life(), sizeof(Vertex),
                 {{Attribute::Floats2, offsetof(Vertex, position)},
                  {Attribute::Floats2, offsetof(Vertex, uv)},
                  {Attribute::Pixel, offsetof(Vertex, color)},
                  {Attribute::Pixel, offsetof(Vertex, edgeColor)},
                  {Attribute::Floats2, offsetof(Vertex, halfSize)},
                  {Attribute::Floats3, offsetof(Vertex, edge)}}) {}

void DrawListPainter::Paint(const DrawList& list, const Gpu::Surface& surface) {
    surface.Bind();
    _device.SetState({});
    _triangles.Fill(std::as_bytes(std::span(list.Vertices())), list.Indices());
    for (const auto& [brush, firstIndex, indexCount] : list.Batches()) {
        // The kind serves as an index, so a new kind needs its shader at the same place in
        // kShaders.
        const Gpu::Program& program = _device.ProgramOf(kShaders[static_cast<int>(brush.kind)]);
        program.Use();
        program.Set("_ScreenSize", Vec4(surface.Size(), 0, 0));
        if (brush.texture) {
            program.Set("_MainTex", brush.texture->Upload(_device.Life(), brush.detail));
        }
        // Called for batches without a clip too, since that is what switches off the clip of the
        // batch before.
        _device.SetClip(brush.clip);
        _triangles.Draw(firstIndex, indexCount);
    }
}

}  // namespace Engine
