#include "platform/d3d9/gl_pipeline.h"

#include "platform/d3d9/shader_program.h"

#include "platform/sys/debug_output.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

namespace orvane::platform::d3d9 {

namespace {

// Shared by both stages: the uniform block.
const char* const uniform_block = R"(
layout(std140) uniform fixed_state {
    mat4 world_view_projection;
    mat4 world_view;
    mat4 normal_matrix;
    mat4 world;
    mat4 texture_matrix[3];
    vec4 viewport;
    vec4 depth_range;
    vec4 material_diffuse;
    vec4 material_ambient;
    vec4 material_specular;
    vec4 material_emissive;
    vec4 global_ambient;
    vec4 light_diffuse[8];
    vec4 light_specular[8];
    vec4 light_ambient[8];
    vec4 light_position[8];
    vec4 light_direction[8];
    vec4 light_attenuation[8];
    vec4 light_spot[8];
    vec4 fog_colour;
    vec4 fog_params;
    vec4 texture_factor;
    vec4 stage_constant[3];
    vec4 clip_planes[6];
    vec4 alpha_reference;
};
#ifdef NUDGE_EDGES
const float edge_nudge = 1.0 / 128.0;
#else
const float edge_nudge = 0.0;
#endif

// Vertex fog takes the eye distance, table fog the depth; both run these curves.
float fog_factor(int mode, float distance)
{
    if (mode == 3) return clamp((fog_params.y - distance) / (fog_params.y - fog_params.x), 0.0, 1.0);
    if (mode == 1) return clamp(exp(-distance * fog_params.z), 0.0, 1.0);
    if (mode == 2) return clamp(exp(-(distance * fog_params.z) * (distance * fog_params.z)), 0.0, 1.0);
    return 1.0;
}
)";

// Matrices are Direct3D's row-major ones uploaded as they are, so `M * v` is Direct3D's `v * M`.
const char* const vertex_body = R"(
layout(location = 0) in vec4 in_position;
layout(location = 1) in vec3 in_normal;
layout(location = 2) in vec4 in_diffuse;
layout(location = 3) in vec4 in_specular;
layout(location = 4) in vec4 in_texcoord0;
layout(location = 5) in vec4 in_texcoord1;
layout(location = 6) in vec4 in_texcoord2;
layout(location = 7) in vec4 in_texcoord3;

#ifdef FLAT_SHADING
// Both colours come from a triangle's first vertex (GL's provoking vertex here); the specular
// alpha, which carries fog, stays interpolated.
flat out vec4 v_diffuse;
flat out vec4 v_specular;
out float v_specular_alpha;
#else
out vec4 v_diffuse;
out vec4 v_specular;
#endif
out vec4 v_texcoord[3];
out float v_fog;
out float v_depth;
out float gl_ClipDistance[6];

vec4 texcoord_set(int set)
{
    if (set == 0) return in_texcoord0;
    if (set == 1) return in_texcoord1;
    if (set == 2) return in_texcoord2;
    return in_texcoord3;
}

vec4 material_colour(int source, vec4 material)
{
    if (vertex_flags.w == 0) return material;
    if (source == 1 && input_info.x != 0) return in_diffuse;
    if (source == 2 && input_info.y != 0) return in_specular;
    return material;
}

void main()
{
    vec4 view_position = vec4(0.0);
    if (vertex_flags.x != 0) {
        // Screen pixels: Direct3D puts pixel centres on whole coordinates, GL on halves.
        // A pixel whose centre lies on an edge goes by Direct3D's top-left rule; where the
        // rasteriser does not share it, moving by `edge_nudge` up and left takes such edges
        // off the centres (the fragment stage takes the move out of what was interpolated).
        float w = in_position.w != 0.0 ? 1.0 / in_position.w : 1.0;
        vec2 screen = in_position.xy + vec2(0.5 - edge_nudge);
        vec2 ndc = vec2((screen.x - viewport.x) / viewport.z * 2.0 - 1.0,
                        1.0 - (screen.y - viewport.y) / viewport.w * 2.0);
        float z = (in_position.z - depth_range.x) * depth_range.z;
        gl_Position = to_gl_clip(vec4(ndc * w, z * w, w));
        v_depth = w;
        for (int i = 0; i < 6; ++i) gl_ClipDistance[i] = 1.0;
    } else {
        vec4 position = vec4(in_position.xyz, 1.0);
        gl_Position = to_gl_clip(world_view_projection * position);
        view_position = world_view * position;
        v_depth = view_position.z;
        vec4 world_position = world * position;
        for (int i = 0; i < 6; ++i) gl_ClipDistance[i] = dot(world_position, clip_planes[i]);
    }

    vec4 diffuse = input_info.x != 0 ? in_diffuse : vec4(1.0);
    vec4 specular = input_info.y != 0 ? in_specular : vec4(0.0);
    if (vertex_flags.y != 0 && vertex_flags.x == 0) {
        vec3 normal = mat3(normal_matrix) * (input_info.z != 0 ? in_normal : vec3(0.0));
        if (vertex_flags.z != 0 && dot(normal, normal) > 0.0) normal = normalize(normal);
        vec3 eye = light_info.z != 0 ? normalize(-view_position.xyz) : vec3(0.0, 0.0, -1.0);
        vec3 ambient_sum = vec3(0.0), diffuse_sum = vec3(0.0), specular_sum = vec3(0.0);
        float power = material_specular.w;
        for (int i = 0; i < light_info.x; ++i) {
            vec3 to_light;
            float attenuation = 1.0;
            int type = int(light_position[i].w);
            if (type == 3) {
                to_light = -normalize(light_direction[i].xyz);
            } else {
                vec3 offset = light_position[i].xyz - view_position.xyz;
                float distance = length(offset);
                if (distance > light_direction[i].w) continue;
                to_light = distance > 0.0 ? offset / distance : vec3(0.0, 0.0, -1.0);
                vec3 a = light_attenuation[i].xyz;
                attenuation = 1.0 / max(a.x + a.y * distance + a.z * distance * distance, 1e-6);
                if (type == 2) {
                    float rho = dot(-to_light, normalize(light_direction[i].xyz));
                    float inner = light_spot[i].x, outer = light_spot[i].y;
                    if (rho <= outer) attenuation = 0.0;
                    else if (rho < inner)
                        attenuation *= pow((rho - outer) / (inner - outer), light_attenuation[i].w);
                }
            }
            float lambert = max(dot(normal, to_light), 0.0);
            ambient_sum += light_ambient[i].rgb * attenuation;
            diffuse_sum += light_diffuse[i].rgb * lambert * attenuation;
            if (light_info.y != 0 && lambert > 0.0) {
                float facing = max(dot(normal, normalize(to_light + eye)), 0.0);
                specular_sum += light_specular[i].rgb * pow(facing, power) * attenuation;
            }
        }
        vec4 m_diffuse = material_colour(material_sources.x, material_diffuse);
        vec4 m_ambient = material_colour(material_sources.y, material_ambient);
        vec4 m_specular = material_colour(material_sources.z, material_specular);
        vec4 m_emissive = material_colour(material_sources.w, material_emissive);
        diffuse = vec4(m_emissive.rgb + m_ambient.rgb * (global_ambient.rgb + ambient_sum) +
                       m_diffuse.rgb * diffuse_sum, m_diffuse.a);
        specular = vec4(m_specular.rgb * specular_sum, specular.a);
    }
    v_diffuse = clamp(diffuse, 0.0, 1.0);
    v_specular = clamp(specular, 0.0, 1.0);
#ifdef FLAT_SHADING
    v_specular_alpha = v_specular.a;
#endif

    // Vertex fog; without a vertex mode the fog factor is the specular alpha, as Direct3D takes it.
    v_fog = 1.0;
    if (fog_info.x != 0 && fog_info.z == 0) {
        if (fog_info.y != 0 && vertex_flags.x == 0) {
            float distance = fog_info.w != 0 ? length(view_position.xyz) : view_position.z;
            v_fog = fog_factor(fog_info.y, distance);
        } else {
            v_fog = specular.a;
        }
    }

    for (int stage = 0; stage < 3; ++stage) {
        vec4 coordinate = texcoord_set(stage_misc[stage].y);
        int count = stage_misc[stage].z & 0xFF;
        if (count != 0) {
            // Two coordinates go in as (u, v, 1, 0): the third row of the matrix translates them.
            vec4 padded = count <= 2 ? vec4(coordinate.xy, 1.0, 0.0) : coordinate;
            coordinate = texture_matrix[stage] * padded;
            if ((stage_misc[stage].z & 256) != 0) {
                float q = count == 2 ? coordinate.y : (count == 3 ? coordinate.z : coordinate.w);
                if (q != 0.0) coordinate /= q;
            }
        }
        v_texcoord[stage] = coordinate;
    }
}
)";

// The alpha test's comparison, the fixed pipeline's and the caller's own programs'.
const char* const alpha_function_source = R"(
bool passes(int function, float value, float reference)
{
    if (function == 1) return false;
    if (function == 2) return value < reference;
    if (function == 3) return value == reference;
    if (function == 4) return value <= reference;
    if (function == 5) return value > reference;
    if (function == 6) return value != reference;
    if (function == 7) return value >= reference;
    return true;
}
)";

// After the caller's fragment body, with the alpha test on: the device tests the colour it
// wrote, as Direct3D tests a pixel shader's output.
const char* const own_program_alpha_test = R"(
#undef main
void main()
{
    d3d_program_main();
    if (!passes(d3d_alpha_function, floor(clamp(out_colour.a, 0.0, 1.0) * 255.0 + 0.5), d3d_alpha_reference))
        discard;
}
)";

const char* const fragment_body = R"(
#ifdef FLAT_SHADING
flat in vec4 v_diffuse;
flat in vec4 v_specular;
in float v_specular_alpha;
#else
in vec4 v_diffuse;
in vec4 v_specular;
#endif
in vec4 v_texcoord[3];
in float v_fog;
in float v_depth;
out vec4 out_colour;
// The interpolated values where Direct3D would take them (see the edge nudge).
vec4 v_texcoord_at[3];
vec4 diffuse;
vec4 specular;

uniform sampler2D plain_texture[3];
uniform samplerCube cube_texture[3];

vec4 sample_stage(int stage)
{
    int kind = stage_misc[stage].w;
    if (kind == 1) {
        if (stage == 0) return texture(plain_texture[0], v_texcoord_at[0].xy);
        if (stage == 1) return texture(plain_texture[1], v_texcoord_at[1].xy);
        return texture(plain_texture[2], v_texcoord_at[2].xy);
    }
    if (kind == 2) {
        if (stage == 0) return texture(cube_texture[0], v_texcoord_at[0].xyz);
        if (stage == 1) return texture(cube_texture[1], v_texcoord_at[1].xyz);
        return texture(cube_texture[2], v_texcoord_at[2].xyz);
    }
    return vec4(0.0, 0.0, 0.0, 1.0); // no texture: opaque black, as Direct3D's reference reads it
}

vec4 argument(int code, int stage, vec4 current, vec4 texel, vec4 temp)
{
    vec4 value;
    int source = code & 15;
    if (source == 0) value = diffuse;
    else if (source == 1) value = current;
    else if (source == 2) value = texel;
    else if (source == 3) value = texture_factor;
    else if (source == 4) value = specular;
    else if (source == 5) value = temp;
    else value = stage_constant[stage];
    if ((code & 16) != 0) value = vec4(1.0) - value;
    if ((code & 32) != 0) value = vec4(value.a);
    return value;
}

vec4 operate(int op, vec4 a1, vec4 a2, vec4 a0, vec4 current, vec4 texel)
{
    if (op == 2) return a1;
    if (op == 3) return a2;
    if (op == 4) return a1 * a2;
    if (op == 5) return 2.0 * a1 * a2;
    if (op == 6) return 4.0 * a1 * a2;
    if (op == 7) return a1 + a2;
    if (op == 8) return a1 + a2 - 0.5;
    if (op == 9) return 2.0 * (a1 + a2 - 0.5);
    if (op == 10) return a1 - a2;
    if (op == 11) return a1 + a2 - a1 * a2;
    if (op == 12) return mix(a2, a1, diffuse.a);
    if (op == 13) return mix(a2, a1, texel.a);
    if (op == 14) return mix(a2, a1, texture_factor.a);
    if (op == 15) return a1 + a2 * (1.0 - texel.a);
    if (op == 16) return mix(a2, a1, current.a);
    if (op == 17) return a1;
    if (op == 18) return vec4(a1.rgb + a1.a * a2.rgb, a1.a);
    if (op == 19) return vec4(a1.rgb * a2.rgb, a1.a);
    if (op == 20) return vec4((1.0 - a1.a) * a2.rgb + a1.rgb, a1.a);
    if (op == 21) return vec4((1.0 - a1.rgb) * a2.rgb, a1.a);
    if (op == 24) return vec4(4.0 * dot(a1.rgb - 0.5, a2.rgb - 0.5));
    if (op == 25) return a0 + a1 * a2;
    if (op == 26) return mix(a2, a1, a0);
    return current;
}

void main()
{
#ifdef NUDGE_EDGES
    // Screen vertices were nudged: take the nudge out of what was interpolated.
    float nudge = vertex_flags.x != 0 ? edge_nudge : 0.0;
    for (int stage = 0; stage < 3; ++stage)
        v_texcoord_at[stage] = v_texcoord[stage] - (dFdx(v_texcoord[stage]) + dFdy(v_texcoord[stage])) * nudge;
    diffuse = clamp(v_diffuse - (dFdx(v_diffuse) + dFdy(v_diffuse)) * nudge, 0.0, 1.0);
    specular = clamp(v_specular - (dFdx(v_specular) + dFdy(v_specular)) * nudge, 0.0, 1.0);
#else
    v_texcoord_at = v_texcoord;
    diffuse = clamp(v_diffuse, 0.0, 1.0);
    specular = clamp(v_specular, 0.0, 1.0);
#endif
#ifdef FLAT_SHADING
    specular.a = clamp(v_specular_alpha, 0.0, 1.0);
#endif
    vec4 current = diffuse;
    vec4 temp = vec4(0.0);
    for (int stage = 0; stage < 3; ++stage) {
        int colour_op = stage_colour[stage].x;
        // A stage whose first colour argument is a missing texture ends the cascade, so an
        // untextured draw with the default stages shows the diffuse colour and alpha.
        if (colour_op == 1 || (stage_misc[stage].w == 0 && (stage_colour[stage].y & 15) == 2)) break;
        vec4 texel = sample_stage(stage);
        vec4 c1 = argument(stage_colour[stage].y, stage, current, texel, temp);
        vec4 c2 = argument(stage_colour[stage].z, stage, current, texel, temp);
        vec4 c0 = argument(stage_colour[stage].w, stage, current, texel, temp);
        vec4 colour = operate(colour_op, c1, c2, c0, current, texel);
        float alpha = current.a;
        int alpha_op = stage_alpha[stage].x;
        if (alpha_op != 1) {
            vec4 a1 = argument(stage_alpha[stage].y, stage, current, texel, temp);
            vec4 a2 = argument(stage_alpha[stage].z, stage, current, texel, temp);
            vec4 a0 = argument(stage_alpha[stage].w, stage, current, texel, temp);
            alpha = operate(alpha_op, a1.aaaa, a2.aaaa, a0.aaaa, current.aaaa, texel).a;
        }
        vec4 result = clamp(colour_op == 24 ? colour : vec4(colour.rgb, alpha), 0.0, 1.0);
        if (stage_misc[stage].x == 5) temp = result;
        else current = result;
    }
    if (light_info.y != 0) current.rgb = clamp(current.rgb + specular.rgb, 0.0, 1.0);

    if (alpha_test.x != 0 && !passes(alpha_test.y, floor(current.a * 255.0 + 0.5), alpha_reference.x))
        discard;

    if (fog_info.x != 0) {
        float fog = fog_info.z != 0 ? fog_factor(fog_info.z, v_depth) : v_fog;
        current.rgb = mix(fog_colour.rgb, current.rgb, fog);
    }
    out_colour = current;
}
)";

void copy_matrix(const D3DMATRIX& m, float (&out)[16]) { std::memcpy(out, &m, sizeof out); }

D3DMATRIX multiply(const D3DMATRIX& a, const D3DMATRIX& b)
{
    D3DMATRIX out{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[r][c] = a.m[r][0] * b.m[0][c] + a.m[r][1] * b.m[1][c] + a.m[r][2] * b.m[2][c] +
                          a.m[r][3] * b.m[3][c];
    return out;
}

// Inverse transpose of the upper 3x3: what normals are multiplied by.
D3DMATRIX normal_matrix(const D3DMATRIX& m)
{
    const float a = m._11, b = m._12, c = m._13, d = m._21, e = m._22, f = m._23, g = m._31, h = m._32, i = m._33;
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    D3DMATRIX out = identity_matrix();
    if (std::fabs(det) < 1e-20f)
        return out;
    const float k = 1.0f / det;
    // Cofactors divided by the determinant are the inverse transposed.
    out._11 = (e * i - f * h) * k;
    out._12 = -(d * i - f * g) * k;
    out._13 = (d * h - e * g) * k;
    out._21 = -(b * i - c * h) * k;
    out._22 = (a * i - c * g) * k;
    out._23 = -(a * h - b * g) * k;
    out._31 = (b * f - c * e) * k;
    out._32 = -(a * f - c * d) * k;
    out._33 = (a * e - b * d) * k;
    return out;
}

void colour_value(const D3DCOLORVALUE& c, float (&out)[4])
{
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

void packed_colour(D3DCOLOR c, float (&out)[4])
{
    out[0] = static_cast<float>((c >> 16) & 0xFF) / 255.0f;
    out[1] = static_cast<float>((c >> 8) & 0xFF) / 255.0f;
    out[2] = static_cast<float>(c & 0xFF) / 255.0f;
    out[3] = static_cast<float>(c >> 24) / 255.0f;
}

void transform_point(const D3DVECTOR& p, const D3DMATRIX& m, float w, float (&out)[4])
{
    out[0] = p.x * m._11 + p.y * m._21 + p.z * m._31 + w * m._41;
    out[1] = p.x * m._12 + p.y * m._22 + p.z * m._32 + w * m._42;
    out[2] = p.x * m._13 + p.y * m._23 + p.z * m._33 + w * m._43;
}

float float_state(const device_state_t& state, DWORD rs) { return std::bit_cast<float>(state.render[rs]); }

std::string ivec4_text(const std::int32_t (&v)[4])
{
    return "ivec4(" + std::to_string(v[0]) + ", " + std::to_string(v[1]) + ", " + std::to_string(v[2]) + ", " +
           std::to_string(v[3]) + ")";
}

std::string per_stage_text(const std::int32_t (&v)[drawn_stage_count][4])
{
    std::string text = "ivec4[3](";
    for (DWORD s = 0; s < drawn_stage_count; ++s)
        text += ivec4_text(v[s]) + (s + 1 < drawn_stage_count ? ", " : ")");
    return text;
}

// The key as GLSL constants under the names the pipeline code reads.
std::string key_constants(const pipeline_key_t& key)
{
    return "const ivec4 vertex_flags = " + ivec4_text(key.vertex_flags) + ";\n" +
           "const ivec4 light_info = " + ivec4_text(key.light_info) + ";\n" +
           "const ivec4 material_sources = " + ivec4_text(key.material_sources) + ";\n" +
           "const ivec4 fog_info = " + ivec4_text(key.fog_info) + ";\n" +
           "const ivec4 alpha_test = " + ivec4_text(key.alpha_test) + ";\n" +
           "const ivec4 stage_colour[3] = " + per_stage_text(key.stage_colour) + ";\n" +
           "const ivec4 stage_alpha[3] = " + per_stage_text(key.stage_alpha) + ";\n" +
           "const ivec4 stage_misc[3] = " + per_stage_text(key.stage_misc) + ";\n" +
           "const ivec4 input_info = " + ivec4_text(key.input_info) + ";\n";
}

unsigned compile(GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        sys::debug_output(std::string("d3d9: shader: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

void build_uniforms(const device_state_t& state, const vertex_inputs_t& inputs,
                    const texture_kind_t (&textures)[drawn_stage_count], fixed_uniforms_t& out, pipeline_key_t& key)
{
    std::memset(&out, 0, sizeof out);
    std::memset(&key, 0, sizeof key);
    const D3DMATRIX world_view = multiply(state.world[0], state.view);
    copy_matrix(multiply(world_view, state.projection), out.world_view_projection);
    copy_matrix(world_view, out.world_view);
    copy_matrix(normal_matrix(world_view), out.normal_matrix);
    copy_matrix(state.world[0], out.world);
    for (DWORD s = 0; s < drawn_stage_count; ++s)
        copy_matrix(state.texture_transform[s], out.texture_matrix[s]);

    const D3DVIEWPORT9& vp = state.viewport;
    out.viewport[0] = static_cast<float>(vp.X);
    out.viewport[1] = static_cast<float>(vp.Y);
    out.viewport[2] = static_cast<float>(vp.Width);
    out.viewport[3] = static_cast<float>(vp.Height);
    out.depth_range[0] = vp.MinZ;
    out.depth_range[1] = vp.MaxZ;
    out.depth_range[2] = vp.MaxZ > vp.MinZ ? 1.0f / (vp.MaxZ - vp.MinZ) : 0.0f;

    const auto& rs = state.render;
    const bool lighting = rs[D3DRS_LIGHTING] != 0 && !inputs.pretransformed;
    if (lighting) {
        colour_value(state.material.Diffuse, out.material_diffuse);
        colour_value(state.material.Ambient, out.material_ambient);
        colour_value(state.material.Specular, out.material_specular);
        out.material_specular[3] = state.material.Power;
        colour_value(state.material.Emissive, out.material_emissive);
        packed_colour(rs[D3DRS_AMBIENT], out.global_ambient);
        int used = 0;
        for (const auto& [index, slot] : state.lights) {
            if (!slot.enabled || used == static_cast<int>(drawn_light_count))
                continue;
            const D3DLIGHT9& light = slot.light;
            colour_value(light.Diffuse, out.light_diffuse[used]);
            colour_value(light.Specular, out.light_specular[used]);
            colour_value(light.Ambient, out.light_ambient[used]);
            transform_point(light.Position, state.view, 1.0f, out.light_position[used]);
            out.light_position[used][3] = static_cast<float>(light.Type);
            transform_point(light.Direction, state.view, 0.0f, out.light_direction[used]);
            out.light_direction[used][3] = light.Range > 0.0f ? light.Range : 3.4e38f;
            out.light_attenuation[used][0] = light.Attenuation0;
            out.light_attenuation[used][1] = light.Attenuation1;
            out.light_attenuation[used][2] = light.Attenuation2;
            out.light_attenuation[used][3] = light.Falloff;
            out.light_spot[used][0] = std::cos(light.Theta / 2.0f);
            out.light_spot[used][1] = std::cos(light.Phi / 2.0f);
            ++used;
        }
        key.light_info[0] = used;
    }
    key.light_info[1] = rs[D3DRS_SPECULARENABLE] != 0;
    key.light_info[2] = rs[D3DRS_LOCALVIEWER] != 0;
    key.vertex_flags[0] = inputs.pretransformed;
    key.vertex_flags[1] = lighting;
    key.vertex_flags[2] = rs[D3DRS_NORMALIZENORMALS] != 0;
    key.vertex_flags[3] = rs[D3DRS_COLORVERTEX] != 0;
    key.material_sources[0] = static_cast<std::int32_t>(rs[D3DRS_DIFFUSEMATERIALSOURCE]);
    key.material_sources[1] = static_cast<std::int32_t>(rs[D3DRS_AMBIENTMATERIALSOURCE]);
    key.material_sources[2] = static_cast<std::int32_t>(rs[D3DRS_SPECULARMATERIALSOURCE]);
    key.material_sources[3] = static_cast<std::int32_t>(rs[D3DRS_EMISSIVEMATERIALSOURCE]);

    if (rs[D3DRS_FOGENABLE]) {
        key.fog_info[0] = 1;
        key.fog_info[1] = static_cast<std::int32_t>(rs[D3DRS_FOGVERTEXMODE]);
        key.fog_info[2] = static_cast<std::int32_t>(rs[D3DRS_FOGTABLEMODE]);
        key.fog_info[3] = rs[D3DRS_RANGEFOGENABLE] != 0;
        packed_colour(rs[D3DRS_FOGCOLOR], out.fog_colour);
        out.fog_params[0] = float_state(state, D3DRS_FOGSTART);
        out.fog_params[1] = float_state(state, D3DRS_FOGEND);
        out.fog_params[2] = float_state(state, D3DRS_FOGDENSITY);
    }
    packed_colour(rs[D3DRS_TEXTUREFACTOR], out.texture_factor);

    // A plane that is off keeps every point (w = 1 gives a distance of one): some renderers
    // clip by the distances the vertex stage writes whether the plane is enabled or not.
    if (!inputs.pretransformed)
        for (DWORD i = 0; i < clip_plane_count; ++i) {
            const bool enabled = (rs[D3DRS_CLIPPLANEENABLE] >> i) & 1;
            for (int k = 0; k < 4; ++k)
                out.clip_planes[i][k] = enabled ? state.clip_planes[i][k] : (k == 3 ? 1.0f : 0.0f);
        }

    key.alpha_test[0] = rs[D3DRS_ALPHATESTENABLE] != 0;
    key.alpha_test[1] = static_cast<std::int32_t>(rs[D3DRS_ALPHAFUNC]);
    out.alpha_reference[0] = static_cast<float>(rs[D3DRS_ALPHAREF] & 0xFF);

    for (DWORD s = 0; s < drawn_stage_count; ++s) {
        const auto& st = state.stage[s];
        key.stage_colour[s][0] = static_cast<std::int32_t>(st[D3DTSS_COLOROP]);
        key.stage_colour[s][1] = static_cast<std::int32_t>(st[D3DTSS_COLORARG1]);
        key.stage_colour[s][2] = static_cast<std::int32_t>(st[D3DTSS_COLORARG2]);
        key.stage_colour[s][3] = static_cast<std::int32_t>(st[D3DTSS_COLORARG0]);
        key.stage_alpha[s][0] = static_cast<std::int32_t>(st[D3DTSS_ALPHAOP]);
        key.stage_alpha[s][1] = static_cast<std::int32_t>(st[D3DTSS_ALPHAARG1]);
        key.stage_alpha[s][2] = static_cast<std::int32_t>(st[D3DTSS_ALPHAARG2]);
        key.stage_alpha[s][3] = static_cast<std::int32_t>(st[D3DTSS_ALPHAARG0]);
        key.stage_misc[s][0] = st[D3DTSS_RESULTARG] == D3DTA_TEMP ? 5 : 1;
        key.stage_misc[s][1] = static_cast<std::int32_t>(
            std::min<DWORD>(st[D3DTSS_TEXCOORDINDEX] & 0xFFFF, texcoord_attribute_count - 1));
        key.stage_misc[s][2] = static_cast<std::int32_t>(st[D3DTSS_TEXTURETRANSFORMFLAGS]);
        key.stage_misc[s][3] = static_cast<std::int32_t>(textures[s]);
        packed_colour(st[D3DTSS_CONSTANT], out.stage_constant[s]);
    }
    key.input_info[0] = inputs.diffuse;
    key.input_info[1] = inputs.specular;
    key.input_info[2] = inputs.normal;
    key.input_info[3] = inputs.texcoord_sets;
    key.shading[0] = rs[D3DRS_SHADEMODE] == D3DSHADE_FLAT;
}

namespace {

unsigned link_program(unsigned vertex, unsigned fragment)
{
    if (!vertex || !fragment) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        sys::debug_output(std::string("d3d9: program: ") + log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

} // namespace

unsigned compile_shader_program(clip_mapping_t clip_mapping, const shader_program_t& program, bool alpha_tested)
{
    const GLuint vertex = compile(GL_VERTEX_SHADER, shader_prelude(shader_stage_t::vertex, clip_mapping, program.uniforms) +
                                                        program.vertex_source);
    const std::string fragment_source =
        alpha_tested ? shader_prelude(shader_stage_t::alpha_tested_fragment, clip_mapping, program.uniforms) +
                           program.fragment_source + alpha_function_source + own_program_alpha_test
                     : shader_prelude(shader_stage_t::fragment, clip_mapping, program.uniforms) + program.fragment_source;
    return link_program(vertex, compile(GL_FRAGMENT_SHADER, fragment_source));
}

unsigned compile_fixed_program(const screen_mapping_t& mapping, const pipeline_key_t& key)
{
    const std::string header = std::string("#version 330 core\n") +
                               (mapping.nudge_edges ? "#define NUDGE_EDGES\n" : "") +
                               (key.shading[0] ? "#define FLAT_SHADING\n" : "") + uniform_block + key_constants(key);
    const GLuint program = link_program(compile(GL_VERTEX_SHADER, header + to_gl_clip_source(mapping.clip) + vertex_body),
                                        compile(GL_FRAGMENT_SHADER, header + alpha_function_source + fragment_body));
    if (!program)
        return 0;
    glUseProgram(program);
    glUniformBlockBinding(program, glGetUniformBlockIndex(program, "fixed_state"), 0);
    for (int s = 0; s < static_cast<int>(drawn_stage_count); ++s) {
        glUniform1i(glGetUniformLocation(program, ("plain_texture[" + std::to_string(s) + "]").c_str()), s);
        glUniform1i(glGetUniformLocation(program, ("cube_texture[" + std::to_string(s) + "]").c_str()),
                    static_cast<int>(cube_unit_base) + s);
    }
    return program;
}

} // namespace orvane::platform::d3d9
