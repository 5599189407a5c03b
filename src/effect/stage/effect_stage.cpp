#include "effect/stage/effect_stage.h"

#include "app/process/process.h"
#include "core/layer3d_ports.h"
#include "device/d3d/app/d3d_app.h"
#include "effect/registry/effect.h"
#include "effect/registry/frame_loops.h"
#include "effect/stage/stage_models.h"
#include "effect/toolkit/camera_work.h"
#include "effect/toolkit/vertex_mgr.h"
#include "foundation/runtime/random.h"

#include <numbers>

namespace orvane::effect {

namespace {

// The groups the dungeon's 3D pass draws, in its order.
constexpr int stage_groups[] = {0, 6, 2, 5, 8};
constexpr std::int32_t every_pass = -1;
constexpr D3DCOLOR stage_background = 0xFF203040;
// The effects' generator before each effect shown alone.
constexpr Xorshift::xorshift128_t shown_effect_random{0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};

// A process beside the suite's script with a fixed camera: it advances the effects and the field
// models they load, and draws them as the dungeon's 3D pass does (the models, then the effect
// groups), and nothing else. The scenario draws it as its scene's background.
class effect_stage_t : public CProcess {
public:
    effect_stage_t() : CProcess("EffectStage") { live() = this; }
    ~effect_stage_t() override
    {
        live() = nullptr;
        ClearEffects();
    }

    static effect_stage_t*& live()
    {
        static effect_stage_t* stage = nullptr;
        return stage;
    }

    // The scenario keeps the top and updates the process above it each frame, the stage among
    // them.
    int Update(double elapsed) override
    {
        update_stage_models(elapsed);
        core::effect_port().update_effects(elapsed);
        return 1;
    }

    int Draw() override
    {
        IDirect3DDevice9* device = D3D_GetDevice();
        if (!device)
            return 1;
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, stage_background, 1.0f, 0);
        D3D_SetPerspective(std::numbers::pi_v<float> / 4, 16.0f / 9.0f, 1.0f, 1000.0f);
        D3D_SetCamera(D3DXVECTOR3(0, 10, -30), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 1, 0));
        core::effect_port_t& effects = core::effect_port();
        effects.refresh_effect_view();
        effects.apply_effect_lights();
        draw_stage_models();
        for (const int group : stage_groups)
            effects.draw_effect_layer(group, every_pass);
        effects.mark_effect_view_stale();
        return 1;
    }
};

int test_effect_stage(lua_State* L)
{
    const bool on = lua_toboolean(L, 1) != 0;
    effect_stage_t* stage = effect_stage_t::live();
    if (on && !stage) {
        new effect_stage_t(); // enters the process stack itself
        // The script that asked goes on running on top, as under any process it opens.
        const auto above_script = CProcess::Find("Script");
        if (above_script != CProcess::process_stack().begin())
            CProcess::BringToTop(*(above_script - 1));
    } else if (!on && stage) {
        stage->Release();
    }
    return 0;
}

float number_argument(lua_State* L, int index) { return float(luaL_optnumber(L, index, 0)); }

int test_play_effect(lua_State* L)
{
    SEffectRequest request;
    request.id = std::int32_t(luaL_checkinteger(L, 1));
    request.position = {number_argument(L, 2), number_argument(L, 3), number_argument(L, 4)};
    request.scale = float(luaL_optnumber(L, 5, 1.0));
    request.variant = std::int32_t(luaL_optinteger(L, 6, 0));
    // The pop-ups read their value and its flag as whole numbers: a true twelfth argument passes
    // the two free parameters so.
    if (lua_toboolean(L, 12)) {
        request.param1.i = std::int32_t(luaL_optinteger(L, 7, 0));
        request.param2.i = std::int32_t(luaL_optinteger(L, 8, 0));
    } else {
        request.param1.f = number_argument(L, 7);
        request.param2.f = number_argument(L, 8);
    }
    request.target = {number_argument(L, 9), number_argument(L, 10), number_argument(L, 11)};
    // The facing the directed effects read (a side, or a yaw): 0 unless a thirteenth argument
    // gives it.
    request.direction.x = number_argument(L, 13);
    CEffect* kept = core::effect_port().play_effect(request);
    // The stage keeps nothing: an effect handed back unregistered is left to the registry.
    if (kept && !(kept->flags & effect_registered))
        kept->Register(1);
    lua_pushboolean(L, kept != nullptr);
    return 1;
}

int test_show_effect(lua_State* L)
{
    core::effect_port().clear_effects();
    effect_random() = shown_effect_random;
    return test_play_effect(L);
}

int test_effect_counts(lua_State* L)
{
    // The lasting marks the floor's puppets keep (trap markers, ground fires) stay while their
    // units show, and the particle batches stay while those marks fill them; only the other
    // effects, which no holder keeps, count.
    std::int32_t unheld = 0;
    for (const CEffect* effect : EffectSlots)
        if (effect && (effect->flags & effect_owner_held) == 0 && !dynamic_cast<const CVertexMgr*>(effect))
            ++unheld;
    lua_pushinteger(L, unheld);
    lua_pushinteger(L, GetEffectCameraWork().holds);
    return 2;
}

} // namespace

void register_effect_stage_functions(lua_State* L)
{
    lua_register(L, "_TestEffectStage", test_effect_stage);
    lua_register(L, "_TestPlayEffect", test_play_effect);
    lua_register(L, "_TestShowEffect", test_show_effect);
    lua_register(L, "_TestEffectCounts", test_effect_counts);
}

} // namespace orvane::effect
