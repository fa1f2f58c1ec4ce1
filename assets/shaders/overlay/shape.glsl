// A rounded rectangle. `uv` is in pixels from its centre; `edge` is radius, border and blur.
#include "overlay/common.glsl"
#include "rounded_box.glsl"

#ifdef FRAGMENT
void main() {
    result = paintShape(outsideRoundedBox(uv, halfSize, edge.x), color, edgeColor, edge.y, edge.z);
}
#endif
