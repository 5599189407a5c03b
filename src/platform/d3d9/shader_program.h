#pragma once
// A program of the caller's own in place of the fixed-function pipeline: GLSL bodies and the
// uniform values to give them. The device keeps a pointer to the one in force (the owner keeps
// it alive while it is set); a backend builds it once and keeps its own object in `backend`,
// which holds the uniform values sent so far.
#include "platform/d3d9/gl_screen_mapping.h"
#include "platform/d3d9/resources.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane::platform::d3d9 {

enum class uniform_kind_t { float1, float2, float3, float4, matrix, integer, sampler, sampler_cube };

struct shader_uniform_t {
    std::string name;
    uniform_kind_t kind = uniform_kind_t::float1;
    // Matrices as Direct3D keeps them: rows, for row vectors. An integer array's values are the
    // 32-bit words themselves.
    std::vector<float> value;
    unsigned elements = 0; // 0: not an array
    int stage = 0;         // the texture stage of a sampler
    // Set by whoever changes `value`: the backend sends only changed uniforms to a program it
    // built, and clears the mark.
    bool changed = true;
};

struct shader_program_t {
    // Bodies without a version line. The vertex body reads in_position, in_normal, in_diffuse,
    // in_texcoord0, in_texcoord1, in_tangent and in_binormal (in_diffuse is (1, 1, 1, -1) for a
    // vertex without a colour) and hands to_gl_clip(position) to gl_Position; the fragment body writes
    // out_colour. Both see every uniform declared for them.
    std::string vertex_source;
    std::string fragment_source;
    std::vector<shader_uniform_t> uniforms;
    std::unique_ptr<backend_object_t> backend;
};

// Which body a prelude goes before: the fragment body's main runs inside the device's own when the
// device's alpha test follows it.
enum class shader_stage_t { vertex, fragment, alpha_tested_fragment };

// The declarations put before each body.
std::string shader_prelude(shader_stage_t stage, clip_mapping_t clip_mapping,
                           const std::vector<shader_uniform_t>& uniforms);

} // namespace orvane::platform::d3d9
