// The vertex stage of everything in a draw list. Colours leave it multiplied by their opacity.
#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aEdgeColor;
layout(location = 4) in vec2 aHalfSize;
layout(location = 5) in vec3 aEdge;

uniform vec2 _ScreenSize;

#define VARYING out
#else
#define VARYING in
out vec4 result;
#endif

VARYING vec2 uv;
VARYING vec4 color;
flat VARYING vec4 edgeColor;
flat VARYING vec2 halfSize;
flat VARYING vec3 edge;

#ifdef VERTEX
void main() {
    uv = aUv;
    color = vec4(aColor.rgb * aColor.a, aColor.a);
    edgeColor = vec4(aEdgeColor.rgb * aEdgeColor.a, aEdgeColor.a);
    halfSize = aHalfSize;
    edge = aEdge;
    gl_Position = vec4(aPosition / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif
