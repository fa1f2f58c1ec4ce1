#include "effects/common.glsl"

#ifdef FRAGMENT
uniform vec2 _ScreenSize;
uniform vec2 _Center;
uniform float _Progress;       // pixels of streak, half a screen from the centre
uniform float _ScreenDensity;  // pixels an inch

const int SAMPLES = 12;
const float SHARP_INCHES = 0.1;

void main() {
    vec2 inwards = _Center - uv;
    float blurred = smoothstep(0.0, SHARP_INCHES * _ScreenDensity, length(inwards * _ScreenSize));
    vec2 streak = inwards * 2.0 * _Progress * blurred / _ScreenSize.y;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < SAMPLES; ++i) {
        sum += texture(_MainTex, uv + streak * float(i) / float(SAMPLES));
    }
    result = sum / float(SAMPLES);
}
#endif
