/*
 * Puts a frame together on one anti-aliased canvas and resolves it onto the window as the last
 * step. Cameras with targets go first, so the main camera can show their fresh pictures. DrawWorld
 * is the step they share: it fills the one draw queue for a camera and a depth, paints it and adds
 * to the statistics. Image effects pass the picture back and forth between two spare targets, and
 * DrawThrough copies the outcome to the canvas. The private drawing methods rely on DrawFrame
 * having made a canvas of the window's size.
 */
#include "engine/render/renderer.h"

#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/render/design_lines.h"
#include "engine/render/drawable.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/runtime.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "platform/files.h"
#include "platform/window.h"

namespace Engine {
namespace {

constexpr Color kNothing{0, 0, 0};

/// In texture coordinates: one triangle that covers the screen has no seam.
constexpr Vec2 kScreenCorners[] = {{0, 0}, {2, 0}, {0, 2}};
// The edge from (2, 0) to (0, 2) passes through (1, 1), so the triangle holds the whole unit
// square.
constexpr std::uint32_t kScreenIndices[] = {0, 1, 2};

// The order in which the effects are collected is the order in which they are applied.
std::vector<ImageEffect*> EffectsOf(const Camera& camera) {
    std::vector<ImageEffect*> effects;
    camera.Owner().Collect(effects);
    std::erase_if(effects, [](const ImageEffect* effect) { return !effect->IsActiveAndEnabled(); });
    return effects;
}

}  // namespace

Renderer& Renderer::Attach(const Platform::Window& window) {
    Screen::SetSize(window.Size());
    return Context::Current().Provide<Renderer>(std::make_shared<Renderer>(window));
}

Renderer* Renderer::Find() {
    return Context::Exists() ? Context::Current().Find<Renderer>() : nullptr;
}

// The painters and the triangle buffer are built from _device, so it must stay declared ahead of
// them: members are initialised in the order of their declaration.
Renderer::Renderer(const Platform::Window& window)
    : _window(window),
      _device(Platform::AssetsFolder() / "shaders"),
      _screenTriangle(_device.Life(), sizeof(Vec2),
                      {{Gpu::TriangleBuffer::Attribute::Floats2, 0}}) {
    _screenTriangle.Fill(std::as_bytes(std::span(kScreenCorners)), kScreenIndices);
}

void Renderer::DrawFrame(const DrawList& overlay) {
    // DrawWorld adds to these counts, for cameras with targets too, so they restart here.
    _statistics = {};
    State<Roster<Camera>>().ForEach([&](const Camera& camera) {
        if (camera.target) {
            DrawIntoTarget(camera, *camera.target);
        }
    });

    const Gpu::Surface screen = Gpu::Surface::OfWindow(_window.Size());
    if (!_canvas || _canvas->Size() != screen.Size()) {
        _canvas = Gpu::Surface::CanvasFor(_device.Life(), screen);
    }
    const Camera* camera = Camera::Main();
    if (camera != nullptr) {
        DrawMainCamera(*camera);
    } else {
        // The canvas is kept from frame to frame, so without this the last picture would stay
        // under the overlay.
        _canvas->Clear(kNothing);
    }
    // Painted between the two world passes, which is what puts some drawables under the widgets
    // and others over them.
    _overlayPainter.Paint(overlay, *_canvas);
    if (camera != nullptr) {
        DrawWorld(*camera, Depth::AboveWidgets, *_canvas);
    }
    _canvas->ResolveOnto(screen);
}

Platform::Image Renderer::Screenshot() const {
    return Gpu::Surface::OfWindow(_window.Size()).Read();
}

// A material passed here must have a shader, as it is used without a check.
void Renderer::DrawThrough(const Texture& source, const Material* material,
                           const Gpu::Surface& surface) {
    const Gpu::Program& program = material != nullptr ? material->shader->ProgramOn(_device)
                                                      : _device.ProgramOf("effects/copy.glsl");
    surface.Bind();
    program.Use();
    program.Set("_MainTex", source.Upload(_device.Life()));
    program.Set("_ScreenSize", Vec4(surface.Size(), 0, 0));
    if (material != nullptr) {
        material->Apply(program, _device);
    }
    // The source replaces what the surface held. With blending, its transparent pixels would let
    // the old picture through.
    _device.SetState({.blends = false});
    _screenTriangle.Draw(0, std::size(kScreenIndices));
}

// Drawables above the widgets are left out, and the background keeps its own alpha.
void Renderer::DrawIntoTarget(const Camera& camera, RenderTarget& target) {
    const Gpu::Surface& canvas = target.Canvas(_device.Life());
    canvas.Clear(camera.background);
    DrawWorld(camera, Depth::BelowWidgets, canvas);
    canvas.ResolveOnto(target.BeginDrawing(_device.Life()));
}

void Renderer::DrawThroughEffects(const Camera& camera, const std::vector<ImageEffect*>& effects) {
    // The targets are kept between frames and made anew when the canvas changes size.
    for (std::optional<RenderTarget>& target : _effectTargets) {
        if (!target || target->Size() != _canvas->Size()) {
            target.emplace(_canvas->Size());
        }
    }
    RenderTarget* source = &*_effectTargets[0];
    RenderTarget* destination = &*_effectTargets[1];
    DrawIntoTarget(camera, *source);
    for (ImageEffect* effect : effects) {
        // With two effects the picture goes from target 0 to 1 and back to 0. The swap comes after
        // the call, so an effect that throws skips it and source still names the last finished
        // picture.
        CallGuarded(*effect, [&] {
            effect->OnRenderImage(*source, *destination);
            std::swap(source, destination);
        });
    }
    DrawThrough(*source, nullptr, *_canvas);
}

void Renderer::DrawMainCamera(const Camera& camera) {
    if (const std::vector<ImageEffect*> effects = EffectsOf(camera); !effects.empty()) {
        DrawThroughEffects(camera, effects);
    } else {
        // The window's picture starts opaque, whatever alpha the background has.
        _canvas->Clear(camera.background.WithAlpha(1));
        DrawWorld(camera, Depth::BelowWidgets, *_canvas);
    }
    // Drawn after the effects, which therefore do not alter the design lines.
    if (Runtime::Current().IsEditor()) {
        DrawDesignAids(camera);
    }
}

void Renderer::DrawWorld(const Camera& camera, Depth depth, const Gpu::Surface& canvas) {
    const bool isAbove = depth == Depth::AboveWidgets;
    const View view = camera.GetView();
    _queue.Begin(view);
    State<Roster<Drawable>>().ForEach([&](const Drawable& drawable) {
        if (drawable.aboveWidgets == isAbove && camera.Sees(drawable.Owner().GetLayer())) {
            drawable.Draw(_queue);
        }
    });
    _queue.End();
    if (_queue.Batches().empty()) {
        return;
    }
    // The world below the widgets has left its depths on this canvas, and they would hide
    // drawables that belong on top.
    if (isAbove) {
        canvas.ClearDepth();
    }
    _worldPainter.Paint(_queue);
    _statistics.draws += _queue.Batches().size();
    _statistics.triangles += _queue.Indices().size() / 3;
}

void Renderer::DrawDesignAids(const Camera& camera) {
    const View view = camera.GetView();
    DrawList list;
    DesignLines lines(view, list);
    for (DesignAid* aid : FindComponents<DesignAid>()) {
        Log::Guarded([&] { aid->DrawDesignLines(lines); });
    }
    _overlayPainter.Paint(list, *_canvas);
}

}  // namespace Engine
