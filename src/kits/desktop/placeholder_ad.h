#pragma once

#include "base/event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Kits {

/// The panel that stands in for a full-screen ad. It counts down while the window has the focus,
/// and can be closed at any time.
class PlaceholderAd : public Engine::Component {
public:
    void Close();

    Event<> watched;  ///< to its end
    Event<> closed;

private:
    void Update() override;

    float _duration = 3;  ///< real seconds
    Ref<Engine::Text> _countdown;
    Ref<Engine::Image> _dial;
    Ref<Engine::SceneObject> _playing;
    Ref<Engine::SceneObject> _finished;
    float _elapsed = 0;

    BOOST_DESCRIBE_CLASS(PlaceholderAd, (Component), (Close), (),
                         (_duration, _countdown, _dial, _playing, _finished))
};

}  // namespace Kits
