#include "platform/d3dx/d3dx_effect.h"
#include "platform/d3dx/image.h"

#include "platform/d3d9/null_device.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>

namespace effect = orvane::platform::d3dx::effect;

namespace {

std::string lit_file() { return orvane::test::read_file_bytes(ORVANE_TEST_EFFECTS "/lit.fx"); }

class Effect : public orvane::test::null_device_test {
protected:
    ID3DXEffect* create(const std::string& text, std::string* errors = nullptr)
    {
        ID3DXEffect* made = nullptr;
        EXPECT_EQ(D3DXCreateEffect(device, text.data(), static_cast<UINT>(text.size()), nullptr, nullptr, 0, nullptr,
                                   &made, errors),
                  S_OK);
        return made;
    }
};

} // namespace

TEST_F(Effect, ReadsParametersShadersAndTechniques)
{
    effect::description_t d;
    std::string error;
    ASSERT_EQ(effect::read_effect(lit_file(), "lit.fx", d, error), S_OK) << error;
    ASSERT_EQ(d.parameters.size(), 7u);
    EXPECT_EQ(d.parameters[0].semantic, "WORLDVIEWPROJECTION");
    EXPECT_EQ(d.parameters[0].value[5], 1.0f); // matrices default to identity
    EXPECT_EQ(d.parameters[4].value[0], 0.25f);
    ASSERT_EQ(d.shaders.size(), 2u);
    EXPECT_TRUE(d.shaders[1].pixel);
    EXPECT_NE(d.shaders[0].source.find("to_gl_clip"), std::string::npos);
    ASSERT_EQ(d.techniques.size(), 2u);
    const effect::pass_t& pass = d.techniques[0].passes[0];
    EXPECT_EQ(pass.vertex_shader, 0);
    EXPECT_EQ(pass.pixel_shader, 1);
    ASSERT_EQ(pass.textures.size(), 1u);
    EXPECT_EQ(pass.textures[0].parameter, 6u);
    const effect::pass_t& blended = d.techniques[1].passes[0];
    ASSERT_EQ(blended.states.size(), 4u);
    EXPECT_EQ(blended.states[1].state, D3DRS_SRCBLEND);
    EXPECT_EQ(blended.states[1].value, DWORD(D3DBLEND_SRCALPHA));
}

TEST_F(Effect, DamagedFilesAreRefusedWithALine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"float4 A = {1, 2, 3, 4, 5};", "too many values"},
        {"float A", "expected ';'"},
        {"matrix A;", "unknown parameter type"},
        {"float A; float A;", "declared twice"},
        {"vertex_shader V { void main() { ", "not closed"},
        {"technique T { pass P { VertexShader = Missing; } }", "missing shader"},
        {"technique T { pass P { Texture[9] = X; } }", "stage out of range"},
        {"technique T { pass P { NoSuchState = 1; } }", "unknown render state"},
        {"technique T { pass P { ZEnable = Sideways; } }", "unknown state value"},
        {"technique T { pass P { ZEnable = true; }", "not closed"},
        {"/* open", "comment is not closed"},
        {"bool B = maybe;", "true or false"},
        {"$", "expected a parameter"},
        {"float4x4 M[2];", "only float, float4 and int"},
        {"float A[0];", "array size out of range"},
        {"float A[2] = 1;", "an array has no value"},
        {"common { void f() {", "not closed"},
    };
    for (const auto& [text, message] : cases) {
        effect::description_t d;
        std::string error;
        EXPECT_EQ(effect::read_effect(text, "bad.fx", d, error), D3DXERR_INVALIDDATA) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << " -> " << error;
        EXPECT_EQ(error.rfind("bad.fx(1): error: ", 0), 0u) << error;
        EXPECT_TRUE(d.parameters.empty() && d.techniques.empty());
    }
}

TEST_F(Effect, PassesSetStatesAndProgramAndEndRestores)
{
    ID3DXEffect* fx = create(lit_file());
    ASSERT_NE(fx, nullptr);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    D3DXMATRIX turn;
    D3DXMatrixRotationY(&turn, 0.5f);
    ASSERT_EQ(fx->SetMatrix(fx->GetParameterBySemantic(nullptr, "worldviewprojection"), &turn), S_OK);
    EXPECT_EQ(fx->SetFloat(fx->GetParameterByName(nullptr, "Missing"), 1.0f), D3DERR_INVALIDCALL);
    UINT passes = 0;
    ASSERT_EQ(fx->Begin(&passes, 0), S_OK);
    EXPECT_EQ(passes, 1u);
    ASSERT_EQ(fx->BeginPass(0), S_OK);
    DWORD cull = 0;
    device->GetRenderState(D3DRS_CULLMODE, &cull);
    EXPECT_EQ(cull, DWORD(D3DCULL_NONE));
    orvane::platform::d3d9::shader_program_t* program = device->GetShaderProgram();
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->uniforms[0].name, "WorldViewProj");
    EXPECT_EQ(program->uniforms[0].value[0], turn._11);
    // A change reaches the program on CommitChanges.
    fx->SetFloat(fx->GetParameterByName(nullptr, "Ambient"), 0.5f);
    fx->CommitChanges();
    EXPECT_EQ(program->uniforms[4].value[0], 0.5f);
    fx->EndPass();
    EXPECT_EQ(device->GetShaderProgram(), nullptr);
    fx->End();
    device->GetRenderState(D3DRS_CULLMODE, &cull);
    EXPECT_EQ(cull, DWORD(D3DCULL_CCW));

    // A technique without shaders runs the fixed pipeline.
    ASSERT_EQ(fx->SetTechnique(fx->GetTechniqueByName("Blended")), S_OK);
    fx->Begin(&passes, D3DXFX_DONOTSAVESTATE);
    fx->BeginPass(0);
    EXPECT_EQ(device->GetShaderProgram(), nullptr);
    fx->EndPass();
    fx->End();
    DWORD blend = 0;
    device->GetRenderState(D3DRS_ALPHABLENDENABLE, &blend);
    EXPECT_EQ(blend, 1u); // not restored: the caller asked for that
    fx->Release();
}

TEST_F(Effect, ArraysTakeRawBytesAndCubeTexturesAndCommonTextReachTheProgram)
{
    const std::string text = "int Words[3];\nfloat Rows[5];\nfloat4 Pairs[2];\ntextureCUBE Sky;\ntexture Base;\n"
                             "common { float twice(float x) { return 2.0 * x; } }\n"
                             "vertex_shader V { void main() { gl_Position = vec4(twice(1.0)); } }\n"
                             "pixel_shader P { void main() { out_colour = vec4(1.0); } }\n"
                             "technique T { pass A { VertexShader = V; PixelShader = P; Texture[0] = Base; "
                             "Texture[0] = Sky; } }\n";
    effect::description_t d;
    std::string error;
    ASSERT_EQ(effect::read_effect(text, "arrays.fx", d, error), S_OK) << error;
    EXPECT_EQ(d.parameters[0].elements, 3u);
    EXPECT_EQ(d.parameters[1].value.size(), 5u);
    EXPECT_EQ(d.parameters[2].value.size(), 8u);
    EXPECT_EQ(d.parameters[3].type, effect::parameter_type_t::texture_cube);
    EXPECT_NE(d.shaders[0].source.find("twice"), std::string::npos) << "common text before each body";
    EXPECT_NE(d.shaders[1].source.find("twice"), std::string::npos);

    ID3DXEffect* fx = create(text);
    ASSERT_NE(fx, nullptr);
    const D3DXHANDLE words = fx->GetParameterByName(nullptr, "Words");
    // Words as given, even those that are no number as floats (INT_MAX is a NaN's bits).
    const std::int32_t given[3] = {2147483647, 1, -5};
    ASSERT_EQ(fx->SetValue(words, given, sizeof given), S_OK);
    std::int32_t back[3] = {};
    ASSERT_EQ(fx->GetValue(words, back, sizeof back), S_OK);
    EXPECT_EQ(std::memcmp(given, back, sizeof given), 0);
    EXPECT_EQ(fx->SetValue(words, given, sizeof given + 4), D3DERR_INVALIDCALL) << "more than the parameter holds";
    const float rows[5] = {1, 2, 3, 4, 5};
    ASSERT_EQ(fx->SetFloatArray(fx->GetParameterByName(nullptr, "Rows"), rows, 5), S_OK);
    float rows_back[5] = {};
    fx->GetFloatArray(fx->GetParameterByName(nullptr, "Rows"), rows_back, 5);
    EXPECT_EQ(rows_back[4], 5.0f);
    EXPECT_EQ(fx->SetTechniqueByName("T"), S_OK);
    EXPECT_EQ(fx->SetTechniqueByName("Missing"), D3DERR_INVALIDCALL);

    // A stage two parameters name takes the first that holds a texture.
    IDirect3DCubeTexture9* cube = nullptr;
    ASSERT_EQ(device->CreateCubeTexture(4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &cube, nullptr), S_OK);
    IDirect3DTexture9* plain = nullptr;
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &plain, nullptr), S_OK);
    fx->SetTexture(fx->GetParameterByName(nullptr, "Sky"), cube);
    ASSERT_EQ(fx->Begin(nullptr, 0), S_OK);
    ASSERT_EQ(fx->BeginPass(0), S_OK);
    IDirect3DBaseTexture9* bound = nullptr;
    device->GetTexture(0, &bound);
    EXPECT_EQ(bound, cube);
    if (bound)
        bound->Release();
    fx->SetTexture(fx->GetParameterByName(nullptr, "Base"), plain);
    ASSERT_EQ(fx->CommitChanges(), S_OK);
    device->GetTexture(0, &bound);
    EXPECT_EQ(bound, plain) << "textures set after the pass began reach the stage at the commit";
    if (bound)
        bound->Release();
    fx->End();
    fx->Release();
    cube->Release();
    plain->Release();
}

TEST_F(Effect, ACommitMarksOnlyTheUniformsWhoseValuesChanged)
{
    const std::string text = "float A = 1.0;\nfloat B = 2.0;\nint Words[2];\n"
                             "vertex_shader V { void main() { gl_Position = vec4(A + B); } }\n"
                             "pixel_shader P { void main() { out_colour = vec4(float(Words[0])); } }\n"
                             "technique T { pass A { VertexShader = V; PixelShader = P; } }\n";
    ID3DXEffect* fx = create(text);
    ASSERT_NE(fx, nullptr);
    ASSERT_EQ(fx->Begin(nullptr, 0), S_OK);
    ASSERT_EQ(fx->BeginPass(0), S_OK);
    orvane::platform::d3d9::shader_program_t* program = device->GetShaderProgram();
    ASSERT_NE(program, nullptr);
    ASSERT_EQ(program->uniforms.size(), 3u);
    const auto changed = [&] {
        std::string marks;
        for (orvane::platform::d3d9::shader_uniform_t& uniform : program->uniforms)
            marks += std::exchange(uniform.changed, false) ? '1' : '0'; // as a backend that sent them
        return marks;
    };
    EXPECT_EQ(changed(), "111") << "a program starts with every value to send";

    struct step_t {
        const char* what;
        std::function<void()> set;
        const char* marks;
    };
    const std::int32_t negative_zero_bits[2] = {std::int32_t(0x80000000u), 0};
    const step_t steps[] = {
        {"nothing set", [] {}, "000"},
        {"B changed", [&] { fx->SetFloat(fx->GetParameterByName(nullptr, "B"), 3.0f); }, "010"},
        {"A set to the value it holds", [&] { fx->SetFloat(fx->GetParameterByName(nullptr, "A"), 1.0f); }, "000"},
        {"words equal as floats but not as bits",
         [&] { fx->SetValue(fx->GetParameterByName(nullptr, "Words"), negative_zero_bits, sizeof negative_zero_bits); },
         "001"},
    };
    for (const step_t& step : steps) {
        step.set();
        ASSERT_EQ(fx->CommitChanges(), S_OK);
        EXPECT_EQ(changed(), step.marks) << step.what;
    }
    EXPECT_EQ(program->uniforms[1].value[0], 3.0f);
    std::int32_t words[2] = {};
    std::memcpy(words, program->uniforms[2].value.data(), sizeof words);
    EXPECT_EQ(words[0], negative_zero_bits[0]);
    fx->End();
    fx->Release();
}
