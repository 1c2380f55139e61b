/*
 * Builds and feeds the program that lights meshes. Feature bits become defines that select parts
 * of one shared source; the vertex stage works out a sunlit and a shaded colour, and the pixel
 * stage mixes them by a shadow look-up. The constructor sets the sampler units, which stay fixed,
 * while Use sets camera, light and shadow values and must come before drawing. UNLIT leaves the
 * shaded colour and shadow point unwritten, so it must not be joined with a shadow feature.
 */
#include "engine/render/passes/MeshShader.h"

#include <string>

#include "engine/render/Light.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/passes/ShadowMap.h"
#include "engine/render/passes/View.h"

namespace Engine {
namespace {

// Colours are squared into light and rooted back, which is close to sRGB and far cheaper.
constexpr std::string_view VERTEX_SOURCE = R"(
uniform mat4 viewProjection;
uniform mat4 toShadowMap;
uniform float shadowTexel;
uniform float shadowStrength;
uniform vec3 eye;
uniform vec3 toSun;
uniform vec3 sun;
uniform vec3 sky;
uniform vec3 ground;
out vec4 inSun;
out vec3 inShade;
out vec3 shadowPoint;
out vec2 texturePoint;

const float WRAP = 0.15;

void main() {
    vec3 world = position * rows;
    gl_Position = viewProjection * vec4(world, 1.0);
    texturePoint = uv * surface.zw;
    vec3 paint = color.rgb * tint.rgb;
#ifdef UNLIT
    inSun = vec4(paint, tint.a);
#else
    mat3 axes = mat3(rows);
    vec3 squaredScale = axes[0] * axes[0] + axes[1] * axes[1] + axes[2] * axes[2];
    vec3 facing = normalize((normal / squaredScale) * axes);
    vec3 toEye = normalize(eye - world);
    float gloss = surface.x;
    float metallic = surface.y;
    vec3 albedo = paint * paint;

    float sunward = dot(facing, toSun);
    float sharpness = 4.0 + 28.0 * gloss;
    float aligned = max(dot(facing, normalize(toSun + toEye)), 0.0);
    float highlight = aligned / (sharpness - sharpness * aligned + aligned);
    highlight *= highlight * gloss * gloss * clamp(sunward * 4.0, 0.0, 1.0);
    float grazing = 1.0 - max(dot(facing, toEye), 0.0);
    vec3 mirror = mix(vec3(0.4), albedo * 1.5, metallic);
    vec3 diffuse = albedo * (1.0 - 0.25 * metallic);

    vec3 ambient = diffuse * mix(ground, sky, facing.y * 0.5 + 0.5)
                 + mirror * sky * gloss * (0.3 * metallic + grazing * grazing * grazing);
    vec3 direct = sun * (diffuse * max(sunward + WRAP, 0.0) / (1.0 + WRAP) + mirror * highlight);
    inSun = vec4(sqrt(mix(albedo, ambient + direct, color.a)), tint.a);
    inShade = sqrt(mix(albedo, ambient + direct * (1.0 - shadowStrength), color.a));
#ifdef SHADOWED
    // Looking the shadow up a little off the surface keeps it from shading itself.
    world += facing * shadowTexel * 1.5;
#endif
    shadowPoint = (toShadowMap * vec4(world, 1.0)).xyz;
#endif
}
)";

// SHADOWED compares depths in the sampler and gets a share of sun from 0 to 1; GROUND_SHADOWED
// reads that share ready made from the mask, by position alone. Without BLENDED alpha stays 1
// whatever the texture holds. With it, colour and alpha are both scaled by the tint's alpha:
// untextured, a colour of 0.8 at alpha 0.5 leaves as 0.4 and 0.5.
constexpr std::string_view FRAGMENT_SOURCE = R"(
uniform sampler2D picture;
#ifdef SHADOWED
uniform sampler2DShadow shadows;
#else
uniform sampler2D shadows;
#endif
in vec4 inSun;
in vec3 inShade;
in vec3 shadowPoint;
in vec2 texturePoint;
out vec4 result;

void main() {
#if defined(SHADOWED)
    result = vec4(mix(inShade, inSun.rgb, texture(shadows, shadowPoint)), 1.0);
#elif defined(GROUND_SHADOWED)
    result = vec4(mix(inShade, inSun.rgb, texture(shadows, shadowPoint.xy).r), 1.0);
#else
    result = vec4(inSun.rgb, 1.0);
#endif
#if defined(TEXTURED) && defined(BLENDED)
    result *= texture(picture, texturePoint);
#elif defined(TEXTURED)
    result.rgb *= texture(picture, texturePoint).rgb;
#endif
#ifdef BLENDED
    result *= inSun.a;
#endif
}
)";

std::string Defines(unsigned features) {
    std::string defines;
    if ((features & MeshShader::TEXTURED) != 0) defines += "#define TEXTURED\n";
    if ((features & MeshShader::BLENDED) != 0) defines += "#define BLENDED\n";
    if ((features & MeshShader::UNLIT) != 0) defines += "#define UNLIT\n";
    if ((features & MeshShader::SHADOWED) != 0) defines += "#define SHADOWED\n";
    if ((features & MeshShader::GROUND_SHADOWED) != 0) defines += "#define GROUND_SHADOWED\n";
    return defines;
}

// Squares each channel, as the vertex stage does with paint, so that both multiply on the same
// scale: 0.5 becomes 0.25. Alpha is dropped.
Vec3 AsLight(Color color) {
    return color.ToVec4() * color.ToVec4();
}

}  // namespace

MeshShader::MeshShader(unsigned features)
    : _program(std::string(MeshBuffers::SHADER_INPUTS).append(VERTEX_SOURCE), FRAGMENT_SOURCE, Defines(features)),
      _features(features) {
    // Uniforms go to the program in use and stay with it, so the sampler units need setting only
    // once.
    _program.Use();
    _program.Set("picture", TEXTURE_UNIT);
    _program.Set("shadows", SHADOW_UNIT);
}

void MeshShader::Use(const Stage& stage) const {
    const Lighting lighting = Light::CurrentLighting();
    _program.Use();
    _program.Set("viewProjection", stage.view.viewProjection);
    _program.Set("eye", stage.view.position);
    _program.Set("toSun", -Light::CurrentDirection());
    _program.Set("sun", AsLight(lighting.color) * lighting.intensity);
    _program.Set("sky", AsLight(lighting.sky));
    _program.Set("ground", AsLight(lighting.ground));
    // Past this point stage.shadows must not be null; ShaderFor picks a shadow feature only when
    // there is a map.
    if ((_features & (SHADOWED | GROUND_SHADOWED)) == 0) return;

    // A strength of 1.5 would leave the shade 1 - 1.5 = -0.5 of the sun, and the shader takes a
    // square root of the result.
    _program.Set("shadowStrength", std::min(lighting.shadowStrength, 1.0F));
    _program.Set("toShadowMap", stage.shadows->FromWorld());
    _program.Set("shadowTexel", stage.shadows->TexelSize());
    ((_features & SHADOWED) != 0 ? stage.shadows->Heights() : stage.shadows->GroundMask()).Bind(SHADOW_UNIT);
    // A later bind that names no unit must not land on the shadow unit and replace the map.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace Engine
