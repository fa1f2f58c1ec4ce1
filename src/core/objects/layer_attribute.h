#pragma once

#include <boost/describe/class.hpp>

namespace Pelkor::Tools::Runtime {

/// The type of an integer field that holds a layer, by which a tool knows to offer the layers'
/// names. In data it is the number.
struct LayerAttribute {
    int layer = 0;

    BOOST_DESCRIBE_CLASS(LayerAttribute, (), (layer), (), ())
};

}  // namespace Pelkor::Tools::Runtime
