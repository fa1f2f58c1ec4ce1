#include "effects/common.glsl"

#ifdef FRAGMENT
uniform sampler2D _DeformTexture;
uniform float _Progress;
uniform float _Force;
uniform float _Gradient;
uniform vec2 _Offset;
uniform vec2 _Scale;

void main() {
    vec2 push = texture(_DeformTexture, fract(uv * _Scale + _Offset)).rg * 2.0 - 1.0;
    push = sign(push) * pow(abs(push) + 0.0001, vec2(_Gradient));
    result = texture(_MainTex, uv - push * _Force * _Progress);
}
#endif
