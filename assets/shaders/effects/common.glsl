// What every full-screen pass starts from: `uv` runs from 0 to 1 over the source, `_MainTex`.
#ifdef VERTEX
layout(location = 0) in vec2 aUv;
out vec2 uv;

void main() {
    uv = aUv;
    gl_Position = vec4(aUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D _MainTex;
in vec2 uv;
out vec4 result;
#endif
