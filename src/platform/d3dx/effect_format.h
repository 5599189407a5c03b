#pragma once
// The program's effect files. HLSL cannot be compiled here, so effects are text files of the same
// structure with GLSL bodies:
//
//   float4x4 WorldViewProj : WORLDVIEWPROJECTION;   // parameters: type, name, semantic, default
//   float4 Tint = {1, 1, 1, 1};                      //   (float, float2-4, float4x4, int, bool, texture,
//   texture Base;                                    //    textureCUBE)
//   float4 Rows[4];                                  // arrays of float, float4 and int, set whole
//   common { ...GLSL... }                            // functions put before every later body
//   vertex_shader LitVS { ...GLSL... }               // shader bodies, braces balanced
//   pixel_shader LitPS { ...GLSL... }
//   technique Lit {
//     pass P0 { VertexShader = LitVS; PixelShader = LitPS; Texture[0] = Base;
//               ZEnable = true; SrcBlend = SrcAlpha; CullMode = None; }
//   }
//
// State assignments name render states without their D3DRS_ prefix; values are numbers, true or
// false, or the names of Direct3D's blend, compare, cull, fill, shade, stencil-operation and
// fog-mode values without their prefixes (case does not matter).
#include "platform/d3d9/d3d9_types.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::platform::d3dx::effect {

enum class parameter_type_t { float1, float2, float3, float4, float4x4, int1, bool1, texture, texture_cube };

// Values one element of the type holds (0 for textures).
unsigned value_count(parameter_type_t type);
bool is_texture(parameter_type_t type);

struct parameter_t {
    std::string name;
    std::string semantic;
    parameter_type_t type = parameter_type_t::float1;
    unsigned elements = 0; // 0: not an array
    // value_count(type) x max(elements, 1) values; an int array holds the 32-bit words it was given.
    std::vector<float> value;
};

struct shader_t {
    std::string name;
    bool pixel = false;
    std::string source;
    std::size_t line = 0; // where the body starts, for compiler messages
};

struct state_assignment_t {
    D3DRENDERSTATETYPE state;
    DWORD value;
};

struct texture_binding_t {
    DWORD stage;
    std::size_t parameter;
};

struct pass_t {
    std::string name;
    int vertex_shader = -1; // index into shaders, -1 for the fixed-function pipeline
    int pixel_shader = -1;
    std::vector<state_assignment_t> states;
    std::vector<texture_binding_t> textures;
};

struct technique_t {
    std::string name;
    std::vector<pass_t> passes;
};

struct description_t {
    std::vector<parameter_t> parameters;
    std::vector<shader_t> shaders;
    std::vector<technique_t> techniques;
};

// S_OK, or D3DXERR_INVALIDDATA with `error` set to one line "name(line): error: message".
HRESULT read_effect(std::string_view text, std::string_view name, description_t& out, std::string& error);

} // namespace orvane::platform::d3dx::effect
