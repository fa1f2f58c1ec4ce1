// A chequerboard of the material's two tones, stretched over the mesh.
#include "world/common.glsl"

#ifdef FRAGMENT
uniform float _Columns;
uniform float _Rows;

void main() {
    result = mix(color, secondColor, abs(bands(uv.x * _Columns) - bands(uv.y * _Rows)));
}
#endif
