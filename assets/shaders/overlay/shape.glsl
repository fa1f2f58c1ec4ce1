// A rounded rectangle. `uv` is in pixels from its centre; `edge` is radius, border and blur.
#include "overlay/common.glsl"

#ifdef FRAGMENT
void main() {
    vec2 corner = abs(uv) - halfSize + edge.x;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - edge.x;
    float inShape = clamp(0.5 - outside / edge.z, 0.0, 1.0);
    float inFill = clamp(0.5 - (outside + edge.y) / edge.z, 0.0, 1.0);
    result = color * inFill + edgeColor * (inShape - inFill);
}
#endif
