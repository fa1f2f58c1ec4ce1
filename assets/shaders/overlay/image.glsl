// A picture tinted with `color`, or its silhouette in `edgeColor`.
#include "overlay/common.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    vec4 texel = texture(_MainTex, uv);
    result = texel * color + texel.a * edgeColor;
}
#endif
