#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float dark;
    float breath;
};

layout(binding = 1) uniform sampler2D shield;
layout(binding = 2) uniform sampler2D halo;

float outside(vec2 q, float inner, float outer)
{
    return smoothstep(inner, outer, 2.0 * distance(q, vec2(0.5)));
}

void main()
{
    vec2 uv = qt_TexCoord0;
    float scale = 0.99 + 0.04 * breath;
    vec2 haloPoint = (uv - 0.5) / scale + 0.5;
    bool inSquare = all(greaterThanEqual(haloPoint, vec2(0.0))) && all(lessThanEqual(haloPoint, vec2(1.0)));
    vec4 haloColour = inSquare ? texture(halo, haloPoint) : vec4(0.0);
    vec4 shieldColour = texture(shield, uv);

    vec4 result;
    if (dark > 0.5) {
        result = shieldColour
            + (1.0 - shieldColour.a) * haloColour * outside(haloPoint, 0.76, 0.78) * mix(0.08, 0.22, breath);
    } else {
        vec4 inner = shieldColour * (1.0 - outside(uv, 0.855, 0.875));
        result = inner + (1.0 - inner.a) * haloColour * outside(haloPoint, 0.855, 0.875) * mix(0.2, 0.7, breath);
    }
    fragColor = result * qt_Opacity;
}
