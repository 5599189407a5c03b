#include "platform/d3d9/shader_program.h"

#include "platform/d3d9/gl_pipeline.h"
#include "platform/d3d9/gl_screen_mapping.h"

namespace orvane::platform::d3d9 {
namespace {

const char* glsl_type(uniform_kind_t kind)
{
    switch (kind) {
    case uniform_kind_t::float2: return "vec2";
    case uniform_kind_t::float3: return "vec3";
    case uniform_kind_t::float4: return "vec4";
    case uniform_kind_t::matrix: return "mat4";
    case uniform_kind_t::integer: return "int";
    case uniform_kind_t::sampler: return "sampler2D";
    case uniform_kind_t::sampler_cube: return "samplerCube";
    default: return "float";
    }
}

} // namespace

std::string shader_prelude(shader_stage_t stage, clip_mapping_t clip_mapping,
                           const std::vector<shader_uniform_t>& uniforms)
{
    std::string text = "#version 330 core\n";
    if (stage == shader_stage_t::vertex) {
        text += "layout(location = " + std::to_string(attribute_position) + ") in vec3 in_position;\n";
        text += "layout(location = " + std::to_string(attribute_normal) + ") in vec3 in_normal;\n";
        text += "layout(location = " + std::to_string(attribute_diffuse) + ") in vec4 in_diffuse;\n";
        text += "layout(location = " + std::to_string(attribute_texcoord0) + ") in vec2 in_texcoord0;\n";
        text += "layout(location = " + std::to_string(attribute_texcoord0 + 1) + ") in vec2 in_texcoord1;\n";
        text += "layout(location = " + std::to_string(attribute_tangent) + ") in vec3 in_tangent;\n";
        text += "layout(location = " + std::to_string(attribute_binormal) + ") in vec3 in_binormal;\n";
        text += to_gl_clip_source(clip_mapping);
    } else {
        text += "out vec4 out_colour;\n";
        // The body's main runs inside the device's own, which puts what it wrote to the alpha
        // test (the program's end, gl_pipeline.cpp).
        if (stage == shader_stage_t::alpha_tested_fragment)
            text += "uniform int d3d_alpha_function;\nuniform float d3d_alpha_reference;\n#define main d3d_program_main\n";
    }
    for (const shader_uniform_t& uniform : uniforms) {
        text += std::string("uniform ") + glsl_type(uniform.kind) + " " + uniform.name;
        if (uniform.elements > 0)
            text += "[" + std::to_string(uniform.elements) + "]";
        text += ";\n";
    }
    return text + "#line 1\n";
}

} // namespace orvane::platform::d3d9
