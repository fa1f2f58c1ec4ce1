#pragma once

#include "base/maths/color.h"
#include "base/ordered_map.h"
#include "engine/assets/asset.h"

namespace Engine {

/// The named colours of assets/palette.yaml. Any colour in data may be one of these names, alone
/// or followed by an opacity, as in `ink 0.4`.
class Palette final : public Asset {
public:
    OrderedMap<std::string, Color> colors;

    BOOST_DESCRIBE_CLASS(Palette, (Asset), (colors), (), ())
};

}  // namespace Engine
