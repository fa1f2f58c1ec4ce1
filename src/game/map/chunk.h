#pragma once

#include "base/log.h"
#include "engine/render/design_lines.h"
#include "engine/scene/scene_object.h"

namespace Trelvane::Map {

/// A piece of a level, which begins at its own position.
class Chunk final : public Engine::Component, public Engine::DesignAid {
public:
    Ref<Engine::Transform> eoc;  ///< the end of the chunk, where the next begins

private:
    void DrawDesignLines(Engine::DesignLines& /*lines*/) override {
        if (!eoc && !std::exchange(_hasReportedNoEnd, true)) {
            Log::Info("{} : EOC is null", Owner().Name());
        }
    }

    bool _hasReportedNoEnd = false;

    BOOST_DESCRIBE_CLASS(Chunk, (Component), (eoc), (), ())
};

}  // namespace Trelvane::Map
