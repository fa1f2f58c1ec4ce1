#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/maths/color.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace Engine {

class RenderTarget;

/// Looks along its object's forward axis, in perspective, and draws on the screen or into a target.
class Camera : public Component {
public:
    /// The enabled camera without a target that was enabled first; null when there is none.
    static Camera* Main();

    void OnFieldsChanged() override;

    /// What it sees now, on its target or else on the screen.
    View GetView() const;

    /// Pixels from the lower left corner, with the distance ahead of the camera as z.
    Vec3 WorldToScreenPoint(Vec3 point) const { return GetView().ToScreen(point); }
    Vec3 ScreenToWorldPoint(Vec3 point) const { return GetView().ToWorld(point); }

    bool Sees(Layer layer) const { return _cullingMask.Contains(layer); }

    float fieldOfView = 40;  ///< degrees, from the lower edge to the upper

    /// Width over height. All that shows in a picture of this shape shows in any other: a wider one
    /// adds to the sides, and a narrower one keeps the width and adds above and below.
    float designAspect = 9.0F / 16;

    float nearClip = 1;
    float farClip = 300;
    Color background{0, 0, 0};
    std::vector<std::string> layers;  ///< those that it sees; all when there are none
    std::shared_ptr<RenderTarget> target;

private:
    void OnEnable() override;
    void OnDisable() override;

    LayerMask _cullingMask;

    BOOST_DESCRIBE_CLASS(Camera, (Component),
                         (fieldOfView, designAspect, nearClip, farClip, background, layers, target),
                         (), ())
};

}  // namespace Engine
