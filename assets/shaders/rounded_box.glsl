// How far a point lies outside a rounded rectangle about the origin; negative inside.
float outsideRoundedBox(vec2 point, vec2 extent, float radius) {
    vec2 corner = abs(point) - extent + radius;
    return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
}

// The colour at that distance, with a border inside the edge and both edges blurred.
vec4 paintShape(float outside, vec4 fill, vec4 border, float borderWidth, float blur) {
    float inShape = clamp(0.5 - outside / blur, 0.0, 1.0);
    float inFill = clamp(0.5 - (outside + borderWidth) / blur, 0.0, 1.0);
    return fill * inFill + border * (inShape - inFill);
}
