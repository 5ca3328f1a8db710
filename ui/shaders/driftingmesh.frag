#version 440

layout(location = 0) in vec2 meshPoint;
layout(location = 0) out vec4 fragColor;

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

void main()
{
    vec4 row1 = curve(color0, color1, color2, meshPoint.x);
    vec4 row2 = curve(color3, color4, color5, meshPoint.x);
    vec4 row3 = curve(color6, color7, color8, meshPoint.x);
    vec3 colour = clamp(curve(row1, row2, row3, meshPoint.y).rgb, 0.0, 1.0);
    // Interleaved gradient noise breaks the banding of the slow gradients.
    float noise = fract(52.9829189 * fract(0.06711056 * gl_FragCoord.x + 0.00583715 * gl_FragCoord.y));
    colour += (noise - 0.5) / 255.0;
    fragColor = vec4(colour, 1.0) * qt_Opacity;
}
