#version 440

layout(location = 0) in vec4 colour;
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

void main()
{
    // Interleaved gradient noise breaks the banding of the slow gradients.
    float noise = fract(52.9829189 * fract(0.06711056 * gl_FragCoord.x + 0.00583715 * gl_FragCoord.y));
    fragColor = vec4(colour.rgb + (noise - 0.5) / 255.0, 1.0) * qt_Opacity;
}
