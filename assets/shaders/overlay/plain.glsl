#include "overlay/common.glsl"

#ifdef FRAGMENT
void main() {
    result = color;
}
#endif
