// Two tones, with a clean step between them.
#include "world/common.glsl"

#ifdef FRAGMENT
void main() {
    result = mix(secondColor, color, crispStep(light));
}
#endif
