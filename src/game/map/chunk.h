#pragma once

#include "engine/scene/transform.h"

namespace Trelvane::Map {

/// A piece of a level, which begins at its own position.
class Chunk final : public Engine::Component {
public:
    Ref<Engine::Transform> eoc;  ///< the end of the chunk, where the next begins

    BOOST_DESCRIBE_CLASS(Chunk, (Component), (eoc), (), ())
};

}  // namespace Trelvane::Map
