#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/declarations.h"

namespace Trelvane::Destructible {

/// Makes the props below it break together.
class DestructibleGroup final : public Engine::Component {
public:
    void GoingThrough();

private:
    void OnCreate() override;

    std::vector<Ref<Destructible>> _destructibles;  ///< those still to be broken

    BOOST_DESCRIBE_CLASS(DestructibleGroup, (Component), (GoingThrough), (), ())
};

}  // namespace Trelvane::Destructible
