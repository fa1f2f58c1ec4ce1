// The vertex stage of everything in the world. Colours leave it multiplied by their opacity.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aSecondColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aHalfSize;
layout(location = 5) in vec3 aEdge;
layout(location = 6) in float aLight;

uniform mat4 _WorldToClip;
uniform float _DepthBias;

#define VARYING out
#else
#define VARYING in
out vec4 result;
#endif

VARYING vec3 position;          // in the world
VARYING vec2 uv;
VARYING float light;            // above zero where the surface is lit
VARYING vec4 blendedColor;      // `color`, blended across the triangle
flat VARYING vec4 color;
flat VARYING vec4 secondColor;  // the shade of a mesh, the border of a shape
flat VARYING vec2 halfSize;
flat VARYING vec3 edge;

#ifdef VERTEX
void main() {
    position = aPosition;
    uv = aUv;
    light = aLight;
    color = vec4(aColor.rgb * aColor.a, aColor.a);
    blendedColor = color;
    secondColor = vec4(aSecondColor.rgb * aSecondColor.a, aSecondColor.a);
    halfSize = aHalfSize;
    edge = aEdge;
    gl_Position = _WorldToClip * vec4(aPosition, 1.0);
    gl_Position.z -= _DepthBias * gl_Position.w;
}
#else
// 0 below zero and 1 above it, blended over the one pixel between.
float crispStep(float value) {
    return clamp(0.5 + value / (fwidth(value) + 1e-6), 0.0, 1.0);
}

// 0 and 1 by turns, for one unit each.
float bands(float value) {
    float wave = abs(fract(value * 0.5 + 0.25) - 0.5) * 2.0 - 0.5;
    return clamp(0.5 + wave / (fwidth(value) + 1e-6), 0.0, 1.0);
}
#endif
