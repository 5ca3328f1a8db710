#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

layout(binding = 1) uniform sampler2D source;

// The drifting mesh, drawn small, scaled up to its size.
void main()
{
    vec4 colour = texture(source, qt_TexCoord0);
    // Interleaved gradient noise at the window's pixels breaks the banding of the slow gradients.
    float noise = fract(52.9829189 * fract(0.06711056 * gl_FragCoord.x + 0.00583715 * gl_FragCoord.y));
    fragColor = vec4(colour.rgb + (noise - 0.5) / 255.0, colour.a) * qt_Opacity;
}
