// Water in the material's first tone, with lily pads and ripples in its second, fixed in the world.
#include "world/common.glsl"

#ifdef FRAGMENT
uniform float _Spacing;  // between pads, in world units

void main() {
    vec2 place = position.xy / _Spacing;
    float pixel = fwidth(place.y);
    place.y += 0.5 * floor(place.x);
    vec2 cell = floor(place);
    vec3 chance = fract(cell.x * vec3(0.731, 0.377, 0.593) + cell.y * vec3(0.419, 0.823, 0.271) +
                        cell.x * cell.y * 0.137);

    float radius = 0.14 + 0.2 * chance.z;
    vec2 spot = place - cell - 0.5 - (chance.xy - 0.5) * (0.9 - 2.0 * radius);
    float inside = radius - length(spot);

    vec2 notch = normalize(chance.yx - 0.499);
    float besideNotch = abs(spot.x * notch.y - spot.y * notch.x) - 0.35 * dot(spot, notch);
    float pad = min(inside, besideNotch);
    float ripple = 0.016 - abs(inside);
    float shape = chance.z > 0.3 ? pad : ripple;
    result = mix(color, secondColor, clamp(0.5 + shape / pixel, 0.0, 1.0));
}
#endif
