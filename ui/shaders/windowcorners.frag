#version 440

layout(location = 0) in vec2 point;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    vec2 size;
    float radius;
};

// The blend multiplies what lies under the corner by this coverage of the rounded outline.
void main()
{
    vec2 centre = clamp(point, vec2(radius), size - vec2(radius));
    float coverage = clamp(radius - length(point - centre) + 0.5, 0.0, 1.0);
    fragColor = vec4(coverage);
}
