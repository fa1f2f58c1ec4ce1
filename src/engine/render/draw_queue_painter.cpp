/*
 * Draws a finished DrawQueue: one upload of all vertices and indices, then one draw for each batch
 * in the queue's order. Every batch sets up its program, view, texture, material and state anew.
 * The view passed to the queue's Begin is read here, so it must still exist when painting.
 */
#include "engine/render/draw_queue_painter.h"

#include "engine/render/draw_queue.h"
#include "engine/render/material.h"

namespace Engine {
namespace {

using Vertex = DrawQueue::Vertex;
using Attribute = Gpu::TriangleBuffer::Attribute;

/// In the order of `DrawQueue::Brush::Kind`.
constexpr const char* kShaders[] = {"world/toon.glsl", "world/shape.glsl", "world/image.glsl",
                                    "world/glyph.glsl"};

/// Of the depth range: lets something transparent lie right on the floor without flickering.
constexpr float kDecalBias = 4e-5F;

}  // namespace

// The attributes mirror the fields of DrawQueue::Vertex, and both must change together.
DrawQueuePainter::DrawQueuePainter(Gpu::Device& device)
    : _device(device),
      _triangles(device.Life(), sizeof(Vertex),
                 {{Attribute::Floats3, offsetof(Vertex, position)},
                  {Attribute::Pixel, offsetof(Vertex, color)},
                  {Attribute::Pixel, offsetof(Vertex, secondColor)},
                  {Attribute::Floats2, offsetof(Vertex, uv)},
                  {Attribute::Floats2, offsetof(Vertex, halfSize)},
                  {Attribute::Floats3, offsetof(Vertex, edge)},
                  {Attribute::Float, offsetof(Vertex, light)}}) {}

void DrawQueuePainter::Paint(const DrawQueue& queue) {
    _triangles.Fill(std::as_bytes(std::span(queue.Vertices())), queue.Indices());
    for (const auto& [brush, firstIndex, indexCount] : queue.Batches()) {
        // A material's own shader takes precedence over the brush's kind. Custom has no entry in
        // kShaders, so a brush of that kind must bring a material.
        const Gpu::Program& program =
            brush.material != nullptr ? brush.material->shader->ProgramOn(_device)
                                      : _device.ProgramOf(kShaders[static_cast<int>(brush.kind)]);
        program.Use();
        program.Set("_WorldToClip", queue.GetView().WorldToClip());
        // What writes depth gets no bias; only the rest, such as shadows on the floor, is shifted.
        program.Set("_DepthBias", Vec4(brush.state.writesDepth ? 0 : kDecalBias));
        if (brush.texture != nullptr) {
            program.Set("_MainTex", brush.texture->Upload(_device.Life(), brush.detail));
        }
        if (brush.material != nullptr) {
            // Comes after the shared values, so the material has the last word on any value that
            // both set.
            brush.material->Apply(program, _device);
        }
        _device.SetState(brush.state);
        _triangles.Draw(firstIndex, indexCount);
    }
}

}  // namespace Engine
