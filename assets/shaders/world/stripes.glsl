// Bands of the material's two tones across the level, fixed in the world.
#include "world/common.glsl"

#ifdef FRAGMENT
uniform float _Width;  // of one band, in world units

void main() {
    result = mix(color, secondColor, bands(position.y / _Width));
}
#endif
