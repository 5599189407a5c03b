// 400 small draws a frame through an effect, as the field draws its subsets: a pass begun and a
// world-view matrix set and committed for each draw, the rest of the parameters (a projection,
// eight lights' records, a material, fog) set to the values they hold; beside the same draws
// through the fixed pipeline with the world matrix set for each (the plain form of the work).
// Both report the GL calls of a draw, which a software renderer's wall time hides.
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "platform/d3d9/present_parameters.h"
#include "platform/d3dx/d3dx_effect.h"

#include "common/gl_call_counter.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <array>
#include <string>

namespace {

constexpr UINT effect_target_width = 320;
constexpr UINT effect_target_height = 240;
constexpr int draws = 400;

const char* const effect_text = R"(
float4x4 mWV;
float4x4 mP;
int LightObj[208];
float4 Material[4];
float4 FogColor = {0.5, 0.5, 0.5, 1};
float4 vFog = {0, 0, 0, 0};
float Power = 0;
vertex_shader V {
    void main() { gl_Position = to_gl_clip(vec4(in_position, 1.0) * mWV * mP); }
}
pixel_shader P {
    void main() { out_colour = Material[0] * float(LightObj[0] + 1) + FogColor * vFog.x + vec4(Power); }
}
technique T { pass A { VertexShader = V; PixelShader = P; } }
)";

struct vertex_t {
    float x, y, z;
};
constexpr std::array<vertex_t, 3> triangle{{{-0.02f, -0.02f, 0.5f}, {0.02f, -0.02f, 0.5f}, {0.0f, 0.02f, 0.5f}}};

// The world matrix of draw `i`: the triangles in a grid over the target.
D3DXMATRIX placed(int i)
{
    D3DXMATRIX m;
    D3DXMatrixTranslation(&m, float(i % 20) / 10.0f - 0.95f, float(i / 20) / 10.0f - 0.95f, 0.0f);
    return m;
}

struct gl_device_t {
    gl_device_t()
    {
        orvane::platform::d3d9::set_backend(orvane::platform::d3d9::backend_t::gl);
        direct3d = Direct3DCreate9(D3D_SDK_VERSION);
        D3DPRESENT_PARAMETERS params = orvane::platform::d3d9::make_present_parameters(
            {.width = effect_target_width, .height = effect_target_height, .depth_stencil = false, .interval = D3DPRESENT_INTERVAL_IMMEDIATE});
        if (direct3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, &params, &device) != S_OK)
            device = nullptr;
    }
    ~gl_device_t()
    {
        if (device)
            device->Release();
        direct3d->Release();
    }
    IDirect3D9* direct3d = nullptr;
    IDirect3DDevice9* device = nullptr;
};

template <class Frame>
void run_frames(benchmark::State& state, Frame& frame)
{
    frame(); // programs are built on first use
    state.counters["gl_calls_a_draw"] = static_cast<double>(gl_call_counter::count(frame)) / draws;
    for (auto _ : state)
        frame();
    state.SetItemsProcessed(state.iterations() * draws);
}

void effect_draws(benchmark::State& state)
{
    gl_device_t gl;
    IDirect3DDevice9* device = gl.device;
    ID3DXEffect* fx = nullptr;
    if (!device || D3DXCreateEffect(device, effect_text, UINT(std::string(effect_text).size()), nullptr, nullptr, 0,
                                    nullptr, &fx, nullptr) != S_OK) {
        state.SkipWithError("no GL device or effect");
        return;
    }
    device->SetFVF(D3DFVF_XYZ);
    const D3DXHANDLE world_view = fx->GetParameterByName(nullptr, "mWV");
    const D3DXHANDLE projection = fx->GetParameterByName(nullptr, "mP");
    const D3DXHANDLE lights = fx->GetParameterByName(nullptr, "LightObj");
    const D3DXHANDLE material = fx->GetParameterByName(nullptr, "Material");
    const D3DXHANDLE fog = fx->GetParameterByName(nullptr, "vFog");
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    std::array<std::int32_t, 208> light_words{};
    const D3DXVECTOR4 colour(0.2f, 0.4f, 0.6f, 1.0f), no_fog(0, 0, 0, 0);
    auto frame = [&] {
        device->BeginScene();
        for (int i = 0; i < draws; ++i) {
            const D3DXMATRIX m = placed(i);
            fx->Begin(nullptr, D3DXFX_DONOTSAVESTATE);
            fx->BeginPass(0);
            fx->SetMatrix(world_view, &m);
            fx->SetMatrix(projection, &identity);
            fx->SetValue(lights, light_words.data(), UINT(sizeof light_words));
            fx->SetVector(material, &colour);
            fx->SetVector(fog, &no_fog);
            fx->CommitChanges();
            device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, triangle.data(), sizeof(vertex_t));
            fx->EndPass();
            fx->End();
        }
        device->EndScene();
        glFinish();
    };
    run_frames(state, frame);
    fx->Release();
}

void fixed_pipeline_draws(benchmark::State& state)
{
    gl_device_t gl;
    IDirect3DDevice9* device = gl.device;
    if (!device) {
        state.SkipWithError("no GL device");
        return;
    }
    device->SetFVF(D3DFVF_XYZ);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    device->SetTransform(D3DTS_VIEW, &identity);
    device->SetTransform(D3DTS_PROJECTION, &identity);
    auto frame = [&] {
        device->BeginScene();
        for (int i = 0; i < draws; ++i) {
            const D3DXMATRIX m = placed(i);
            device->SetTransform(D3DTS_WORLD, &m);
            device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, triangle.data(), sizeof(vertex_t));
        }
        device->EndScene();
        glFinish();
    };
    run_frames(state, frame);
}

} // namespace

BENCHMARK(effect_draws)->Unit(benchmark::kMillisecond);
BENCHMARK(fixed_pipeline_draws)->Unit(benchmark::kMillisecond);
