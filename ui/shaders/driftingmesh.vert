#version 440

layout(location = 0) in vec4 qt_Vertex;
layout(location = 1) in vec2 qt_MultiTexCoord0;

// The field's colour at this point of the grid: smooth enough that the colours interpolated across
// a cell differ from the field by far less than a colour step, so no fragment evaluates it.
layout(location = 0) out vec4 colour;

// Both stages of the mesh read the same block.
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 meshSize;
    float time;
    vec4 color0;
    vec4 color1;
    vec4 color2;
    vec4 color3;
    vec4 color4;
    vec4 color5;
    vec4 color6;
    vec4 color7;
    vec4 color8;
};

out gl_PerVertex { vec4 gl_Position; };

float drift(float speed, float phase, float amplitude)
{
    return sin(time * speed * 0.5 + phase) * amplitude * 0.5;
}

// Hermite spline through a, b and c: the half of t picks the segment.
vec4 curve(vec4 a, vec4 b, vec4 c, float t)
{
    vec4 p0, p1, m0, m1;
    float s;
    if (t < 0.5) {
        p0 = a; p1 = b; m0 = b - a; m1 = (c - a) * 0.5;
        s = 2.0 * t;
    } else {
        p0 = b; p1 = c; m0 = (c - a) * 0.5; m1 = c - b;
        s = 2.0 * t - 1.0;
    }
    float s2 = s * s;
    float s3 = s2 * s;
    return (2.0 * s3 - 3.0 * s2 + 1.0) * p0 + (s3 - 2.0 * s2 + s) * m0
        + (3.0 * s2 - 2.0 * s3) * p1 + (s3 - s2) * m1;
}

vec2 curve(vec2 a, vec2 b, vec2 c, float t)
{
    vec2 p0, p1, m0, m1;
    float s;
    if (t < 0.5) {
        p0 = a; p1 = b; m0 = b - a; m1 = (c - a) * 0.5;
        s = 2.0 * t;
    } else {
        p0 = b; p1 = c; m0 = (c - a) * 0.5; m1 = c - b;
        s = 2.0 * t - 1.0;
    }
    float s2 = s * s;
    float s3 = s2 * s;
    return (2.0 * s3 - 3.0 * s2 + 1.0) * p0 + (s3 - 2.0 * s2 + s) * m0
        + (3.0 * s2 - 2.0 * s3) * p1 + (s3 - s2) * m1;
}

void main()
{
    vec2 uv = qt_MultiTexCoord0;
    vec2 top = vec2(0.5 + drift(0.31, 0.0, 0.12), 0.0);
    vec2 left = vec2(0.0, 0.5 + drift(0.27, 1.0, 0.12));
    vec2 centre = vec2(0.5 + drift(0.23, 2.0, 0.18), 0.5 + drift(0.19, 1.0, 0.15));
    vec2 right = vec2(1.0, 0.5 + drift(0.29, 3.0, 0.12));
    vec2 bottom = vec2(0.5 + drift(0.21, 4.0, 0.12), 1.0);

    vec2 row1 = curve(vec2(0.0, 0.0), top, vec2(1.0, 0.0), uv.x);
    vec2 row2 = curve(left, centre, right, uv.x);
    vec2 row3 = curve(vec2(0.0, 1.0), bottom, vec2(1.0, 1.0), uv.x);
    vec2 position = curve(row1, row2, row3, uv.y) * meshSize;

    vec4 row1Colour = curve(color0, color1, color2, uv.x);
    vec4 row2Colour = curve(color3, color4, color5, uv.x);
    vec4 row3Colour = curve(color6, color7, color8, uv.x);
    colour = vec4(clamp(curve(row1Colour, row2Colour, row3Colour, uv.y).rgb, 0.0, 1.0), 1.0);
    gl_Position = qt_Matrix * vec4(position, qt_Vertex.z, qt_Vertex.w);
}
