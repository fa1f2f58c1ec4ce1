// A rounded rectangle. `uv` counts from its centre; `edge` is radius, border and blur.
#include "world/common.glsl"
#include "rounded_box.glsl"

#ifdef FRAGMENT
void main() {
    float outside = outsideRoundedBox(uv, halfSize, edge.x);
    float pixel = length(vec2(dFdx(outside), dFdy(outside)));
    result = paintShape(outside, blendedColor, secondColor, edge.y, max(max(edge.z, pixel), 1e-5));
}
#endif
