#include "effects/common.glsl"

#ifdef FRAGMENT
uniform sampler2D _Mask;
uniform float _Progress;
uniform float _Gradient;
uniform vec2 _Offset;
uniform vec2 _Scale;
uniform vec4 _DissolveColor;

void main() {
    float resistance = texture(_Mask, fract(uv * _Scale + _Offset)).r;
    float edge = max(_Gradient, 0.001);
    float gone = clamp((_Progress * (1.0 + edge) - resistance) / edge, 0.0, 1.0);
    result = mix(texture(_MainTex, uv), vec4(_DissolveColor.rgb, 1.0), gone);
}
#endif
