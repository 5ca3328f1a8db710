#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // The part of the band's height that is solid, from its top; below it the band fades out.
    float solidPart;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    float fade = clamp((1.0 - qt_TexCoord0.y) / max(1.0 - solidPart, 0.0001), 0.0, 1.0);
    fragColor = texture(source, qt_TexCoord0) * fade * qt_Opacity;
}
