// Draw passes on the null device: the states each group's walk runs under, and every state and
// the world transform (in the device and in the application's copy) as the pass found them
// afterwards, also when an effect's Draw throws; the guards' restoring order.
#include "d3d_app_fixture.h"
#include "effect/registry/state_guards.h"
#include "probe_effect.h"

#include <cstring>
#include <map>
#include <stdexcept>

namespace orvane::test {
namespace {

using state_values_t = std::map<D3DRENDERSTATETYPE, DWORD>;

const D3DRENDERSTATETYPE watched_states[] = {D3DRS_ALPHAREF,        D3DRS_ALPHAFUNC, D3DRS_ALPHATESTENABLE,
                                             D3DRS_ALPHABLENDENABLE, D3DRS_SRCBLEND,  D3DRS_DESTBLEND,
                                             D3DRS_SPECULARENABLE,  D3DRS_FOGENABLE, D3DRS_LIGHTING};

class EffectDrawStateTest : public d3d_app_test {
protected:
    void SetUp() override
    {
        d3d_app_test::SetUp();
        reset_effect_engine();
        // Values unlike every group's, so that each change shows.
        for (D3DRENDERSTATETYPE state : watched_states)
            device->SetRenderState(state, 3);
        device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        D3DXMatrixTranslation(&start_world, 1, 2, 3);
        D3D_SetTransform(D3DTS_WORLD, &start_world);
    }
    void TearDown() override
    {
        reset_effect_engine();
        d3d_app_test::TearDown();
    }

    DWORD render_state(D3DRENDERSTATETYPE state) const
    {
        DWORD value = 0;
        device->GetRenderState(state, &value);
        return value;
    }
    DWORD colour_op() const
    {
        DWORD value = 0;
        device->GetTextureStageState(0, D3DTSS_COLOROP, &value);
        return value;
    }
    state_values_t render_states() const
    {
        state_values_t values;
        for (D3DRENDERSTATETYPE state : watched_states)
            values[state] = render_state(state);
        return values;
    }

    // An effect of the group that notes the states it is drawn under and moves the world.
    probe_effect* drawing_effect(std::int32_t group)
    {
        auto* effect = new probe_effect(log, "g" + std::to_string(group), group);
        effect->on_draw = [this, group] {
            seen[group] = render_states();
            seen_colour_op[group] = colour_op();
            D3DXMATRIX moved;
            D3DXMatrixTranslation(&moved, 9, 9, 9);
            D3D_SetTransform(D3DTS_WORLD, &moved);
        };
        return effect;
    }

    void expect_as_found() const
    {
        for (const auto& [state, value] : render_states())
            EXPECT_EQ(value, 3u) << "state " << state;
        EXPECT_EQ(colour_op(), DWORD(D3DTOP_SELECTARG1));
        D3DMATRIX world;
        device->GetTransform(D3DTS_WORLD, &world);
        EXPECT_EQ(std::memcmp(&world, &start_world, sizeof world), 0);
        EXPECT_EQ(std::memcmp(&D3D_GetApp()->world, &start_world, sizeof world), 0);
    }

    probe_log_t log;
    D3DXMATRIXA16 start_world;
    std::map<std::int32_t, state_values_t> seen;
    std::map<std::int32_t, DWORD> seen_colour_op;
};

state_values_t untouched()
{
    state_values_t values;
    for (D3DRENDERSTATETYPE state : watched_states)
        values[state] = 3;
    return values;
}

TEST_F(EffectDrawStateTest, each_group_walks_under_its_states_and_the_pass_leaves_the_device_as_found)
{
    for (std::int32_t group = 0; group <= 8; ++group)
        drawing_effect(group);
    UpdateEffects(0.0);

    state_values_t group_0 = untouched();
    group_0[D3DRS_ALPHAREF] = 8;
    group_0[D3DRS_ALPHAFUNC] = D3DCMP_GREATEREQUAL;
    group_0[D3DRS_ALPHATESTENABLE] = 1;
    group_0[D3DRS_ALPHABLENDENABLE] = 1;
    group_0[D3DRS_SRCBLEND] = D3DBLEND_SRCALPHA;
    group_0[D3DRS_DESTBLEND] = D3DBLEND_INVSRCALPHA;
    state_values_t group_7 = untouched();
    group_7[D3DRS_SPECULARENABLE] = 0;
    group_7[D3DRS_FOGENABLE] = 0;
    group_7[D3DRS_LIGHTING] = 0;

    for (std::int32_t group = 0; group <= 8; ++group) {
        seen.clear();
        seen_colour_op.clear();
        DrawEffectLayer(group, -1);
        SCOPED_TRACE("group " + std::to_string(group));
        ASSERT_EQ(seen.count(group), 1u);
        EXPECT_EQ(seen[group], group == 0 ? group_0 : group == 7 ? group_7 : untouched());
        const bool doubled = group == 4 || group == 5;
        EXPECT_EQ(seen_colour_op[group], doubled ? DWORD(D3DTOP_MODULATE2X) : DWORD(D3DTOP_SELECTARG1));
        if (group == 2 || group == 5) {
            // The shared group's walk runs without the stage state.
            ASSERT_EQ(seen.count(3), 1u);
            EXPECT_EQ(seen_colour_op[3], DWORD(D3DTOP_SELECTARG1));
        }
        expect_as_found();
    }
}

TEST_F(EffectDrawStateTest, a_draw_that_throws_leaves_states_world_and_group_restored)
{
    drawing_effect(5);
    auto* thrower = new probe_effect(log, "thrower", 3);
    thrower->on_draw = [this] {
        D3DXMATRIX moved;
        D3DXMatrixTranslation(&moved, 4, 4, 4);
        D3D_SetTransform(D3DTS_WORLD, &moved);
        throw std::runtime_error("draw");
    };
    auto* first = new probe_effect(log, "first", 0);
    first->on_draw = [] { throw std::runtime_error("draw"); };
    UpdateEffects(0.0);
    EXPECT_THROW(DrawEffectLayer(5, -1), std::runtime_error);
    expect_as_found();
    EXPECT_EQ(EffectDrawGroup, 5);
    EXPECT_THROW(DrawEffectLayer(0, -1), std::runtime_error);
    expect_as_found();
}

TEST_F(EffectDrawStateTest, guards_restore_in_reverse_order)
{
    DWORD address = 0;
    device->GetSamplerState(0, D3DSAMP_ADDRESSU, &address);
    {
        D3DStateGuard outer(D3DRS_LIGHTING, 1);
        D3DStateGuard inner(D3DRS_LIGHTING, 0);
        D3DSamplerStateGuard wrap(D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        D3DSamplerStateGuard clamp(D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
        EXPECT_EQ(render_state(D3DRS_LIGHTING), 0u);
        DWORD now = 0;
        device->GetSamplerState(0, D3DSAMP_ADDRESSU, &now);
        EXPECT_EQ(now, DWORD(D3DTADDRESS_CLAMP));
    }
    EXPECT_EQ(render_state(D3DRS_LIGHTING), 3u);
    DWORD after = 0;
    device->GetSamplerState(0, D3DSAMP_ADDRESSU, &after);
    EXPECT_EQ(after, address);
}

} // namespace
} // namespace orvane::test
