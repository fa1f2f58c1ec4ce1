// A glyph from a distance field. `edge` is the field's spread and the outline's width, in pixels.
#include "overlay/common.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    float inside = (texture(_MainTex, uv).a - 0.5) * 2.0 * edge.x;
    // Where the field ends nothing may show, or the glyph's rectangle would.
    float outline = max(min(edge.y, edge.x - 0.5), 0.0);
    float inFill = clamp(inside + min(0.5, edge.x), 0.0, 1.0);
    float inOutline = clamp(inside + outline + min(0.5, edge.x), 0.0, 1.0);
    result = color * inFill + edgeColor * (inOutline - inFill);
}
#endif
