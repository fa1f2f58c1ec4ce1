// A glyph from a distance field. `edge.x` is the outline's width, as a part of the field's range.
#include "world/common.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    float inside = texture(_MainTex, uv).a - 0.5;
    float inFill = crispStep(inside);
    result = color * inFill + secondColor * (crispStep(inside + edge.x) - inFill);
}
#endif
