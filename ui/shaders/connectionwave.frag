#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 origin;
    float radius;
    vec2 viewSize;
    float time;
    float amplitude;
    float frequency;
    float decay;
    float speed;
    float glow;
    float falloff;
    float edgeFade;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 p = qt_TexCoord0 * viewSize;
    vec2 offset = p - origin;
    float dist = length(offset);
    float travelled = max(0.0, dist - radius);
    float local = max(0.0, time - travelled / speed);
    float edge = min(min(p.x, p.y), min(viewSize.x - p.x, viewSize.y - p.y));
    float spread = 1.0 / (1.0 + travelled / falloff) * smoothstep(0.0, edgeFade, edge);
    float wave = sin(frequency * local) * exp(-decay * local) * spread;
    vec2 direction = dist > 0.0 ? offset / dist : vec2(0.0);
    vec2 samplePoint = clamp(p + direction * amplitude * wave, vec2(0.5), viewSize - vec2(0.5));
    vec4 colour = texture(source, samplePoint / viewSize);
    colour.rgb = min(colour.rgb * (1.0 + glow * wave), vec3(colour.a));
    fragColor = colour * qt_Opacity;
}
