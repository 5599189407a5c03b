#pragma once
// The fixed-function pipeline of Direct3D 9 as one GLSL program, driven by a uniform block that
// mirrors the states (std140; every member a vec4, ivec4 or mat4 so the C++ side packs alike).
#include "platform/d3d9/gl_screen_mapping.h"
#include "platform/d3d9/state.h"

#include <cstdint>

namespace orvane::platform::d3d9 {

struct vertex_inputs_t {
    bool pretransformed = false;
    bool normal = false;
    bool diffuse = false;
    bool specular = false;
    int texcoord_sets = 0;
};

enum class texture_kind_t : int { none = 0, plain = 1, cube = 2 };

struct fixed_uniforms_t {
    float world_view_projection[16];
    float world_view[16];
    float normal_matrix[16];
    float world[16];
    float texture_matrix[drawn_stage_count][16];
    float viewport[4];    // x, y, width, height
    float depth_range[4]; // min z, max z, 1 / (max - min)
    float material_diffuse[4];
    float material_ambient[4];
    float material_specular[4]; // power in w
    float material_emissive[4];
    float global_ambient[4];
    float light_diffuse[drawn_light_count][4];
    float light_specular[drawn_light_count][4];
    float light_ambient[drawn_light_count][4];
    float light_position[drawn_light_count][4];    // view space; w: type
    float light_direction[drawn_light_count][4];   // view space, towards the light's aim; w: range
    float light_attenuation[drawn_light_count][4]; // a0, a1, a2, falloff
    float light_spot[drawn_light_count][4];        // cos(theta / 2), cos(phi / 2)
    float fog_colour[4];
    float fog_params[4]; // start, end, density
    float texture_factor[4];
    float stage_constant[drawn_stage_count][4];
    float clip_planes[clip_plane_count][4];
    float alpha_reference[4];
};

// The switches of the pipeline: compiled into the program as constants, so each combination
// runs only its own code (one program per key, made when first needed).
struct pipeline_key_t {
    std::int32_t vertex_flags[4];     // pretransformed, lighting, normalize normals, colour vertex
    std::int32_t light_info[4];       // lights in use, specular enable, local viewer
    std::int32_t material_sources[4]; // diffuse, ambient, specular, emissive
    std::int32_t fog_info[4];         // fog enable, vertex mode, table mode, range fog
    std::int32_t alpha_test[4];       // enable, function
    std::int32_t stage_colour[drawn_stage_count][4]; // op, arg1, arg2, arg0
    std::int32_t stage_alpha[drawn_stage_count][4];  // op, arg1, arg2, arg0
    std::int32_t stage_misc[drawn_stage_count][4];   // result arg, coordinate set, transform flags, texture kind
    std::int32_t input_info[4];                      // diffuse, specular, normal present; coordinate sets
    std::int32_t shading[4];                         // flat
};

static_assert(sizeof(fixed_uniforms_t) % 16 == 0);

// Fills the block and the key from the state for vertices with the given inputs and bound
// texture kinds.
void build_uniforms(const device_state_t& state, const vertex_inputs_t& inputs,
                    const texture_kind_t (&textures)[drawn_stage_count], fixed_uniforms_t& out, pipeline_key_t& key);

// Compiles and links the program of a key for a screen mapping; 0 (and a line on the debug
// output) when it fails.
unsigned compile_fixed_program(const screen_mapping_t& mapping, const pipeline_key_t& key);

struct shader_program_t;

// Compiles and links a caller's program (see shader_program.h), with the device's alpha test after
// its fragment body or without; 0 and a line on the debug output when it fails.
unsigned compile_shader_program(clip_mapping_t clip_mapping, const shader_program_t& program, bool alpha_tested);

// Attribute locations of the program.
enum attribute_location : unsigned {
    attribute_position = 0,
    attribute_normal = 1,
    attribute_diffuse = 2,
    attribute_specular = 3,
    attribute_texcoord0 = 4, // to 7
    attribute_tangent = 8,
    attribute_binormal = 9,
};
inline constexpr unsigned texcoord_attribute_count = 4;
// Texture units: plain textures on 0-2, cube textures on 3-5.
inline constexpr unsigned cube_unit_base = drawn_stage_count;

} // namespace orvane::platform::d3d9
