#version 440

layout(location = 0) in vec4 position;

layout(location = 0) out vec2 point;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    vec2 size;
    float radius;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    point = position.xy;
    gl_Position = matrix * position;
}
