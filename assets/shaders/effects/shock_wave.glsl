#include "effects/common.glsl"

#ifdef FRAGMENT
uniform vec2 _ScreenSize;
uniform float _Progress;
uniform float _Width;
uniform float _Force;
uniform vec2 _Origin;

const float PI = 3.14159265;

void main() {
    vec2 inHeights = vec2(_ScreenSize.x / _ScreenSize.y, 1.0);
    vec2 outwards = (uv - _Origin) * inHeights;
    float radius = max(length(outwards), 0.0001);
    float across = clamp((radius - _Progress) / max(_Width, 0.0001), -1.0, 1.0);
    float strength = _Force * smoothstep(0.0, 0.05, _Progress) * max(1.0 - _Progress, 0.0);
    float ripple = sin(across * PI) * (1.0 - abs(across));
    result = texture(_MainTex, uv - outwards / radius / inHeights * ripple * strength);
}
#endif
