// The engine behind the core's effect port: the masked update, the overlay switch, removal,
// clearing and the fog read reach the registry and the device.
#include "core/layer3d_ports.h"
#include "d3d_app_fixture.h"
#include "effect/factory/effect_install.h"
#include "probe_effect.h"
#include "recording_catalogue.h"

#include <bit>

namespace orvane::test {
namespace {

class EffectPortTest : public EffectRegistryTest {
protected:
    void SetUp() override
    {
        EffectRegistryTest::SetUp();
        effect::install_effects();
    }
    void TearDown() override
    {
        core::install_effect_port(nullptr);
        EffectRegistryTest::TearDown();
    }
};

TEST_F(EffectPortTest, the_masked_update_and_the_overlay_switch_reach_the_registry)
{
    auto* e = new probe_effect(log, "e", 16);
    std::int32_t seen_mask = 0;
    e->on_update = [&] { seen_mask = EffectUpdateMask; };
    core::update_effects_masked(0.25, 0x80000000u);
    EXPECT_EQ(seen_mask, INT32_MIN);
    EXPECT_EQ(EffectUpdateMask, -1);
    EXPECT_EQ(e->updates, (std::vector<double>{0.0}));

    {
        core::effect_overlay_scope_t overlay(true);
        EXPECT_TRUE(EffectOverlay);
        probe_effect made(log, "made", 16, 0);
        EXPECT_EQ(made.updateMask, 2);
    }
    EXPECT_FALSE(EffectOverlay);
}

TEST_F(EffectPortTest, removal_and_clearing)
{
    auto* held = new probe_effect(log, "held", 5);
    held->flags |= effect_owner_held;
    auto* other = new probe_effect(log, "other", 5);
    core::effect_port().remove_effect(held);
    EXPECT_EQ(EffectSlots, (std::vector<CEffect*>{nullptr, other}));
    EXPECT_EQ(EffectGroupCount[5], 1);

    auto* kept = new probe_effect(log, "kept", 5);
    kept->flags |= effect_owner_held;
    core::effect_port().clear_effects();
    EXPECT_EQ(log.events, (std::vector<std::string>{"~held", "~other"}));
    EXPECT_TRUE(EffectSlots.empty());
    core::effect_port().remove_effect(kept);
    EXPECT_EQ(log.events.back(), "~kept");
}

class EffectFogTest : public d3d_app_test {
protected:
    void SetUp() override
    {
        d3d_app_test::SetUp();
        effect::install_effects();
    }
    void TearDown() override
    {
        core::install_effect_port(nullptr);
        d3d_app_test::TearDown();
    }
    void set_float(D3DRENDERSTATETYPE state, float value) { device->SetRenderState(state, std::bit_cast<DWORD>(value)); }
};

TEST_F(EffectFogTest, the_fog_read_follows_the_mode_the_device_applies)
{
    EXPECT_FALSE(core::effect_port().read_effect_fog().fogOn);

    device->SetRenderState(D3DRS_FOGENABLE, TRUE);
    device->SetRenderState(D3DRS_FOGTABLEMODE, D3DFOG_LINEAR);
    device->SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_EXP);
    set_float(D3DRS_FOGSTART, 10);
    set_float(D3DRS_FOGEND, 110);
    set_float(D3DRS_FOGDENSITY, 0.25f);
    core::effect_fog_t fog = core::effect_port().read_effect_fog();
    EXPECT_TRUE(fog.fogOn);
    EXPECT_EQ(fog.fogMode, 3);
    EXPECT_EQ(fog.fogDensityOrStart, 10.0f);
    EXPECT_EQ(fog.fogEnd, 110.0f);

    // Range fog takes the vertex mode.
    device->SetRenderState(D3DRS_RANGEFOGENABLE, TRUE);
    fog = core::effect_port().read_effect_fog();
    EXPECT_EQ(fog.fogMode, 1);
    EXPECT_EQ(fog.fogDensityOrStart, 0.25f);

    device->SetRenderState(D3DRS_FOGENABLE, FALSE);
    EXPECT_FALSE(core::effect_port().read_effect_fog().fogOn);
}

class param_probe : public probe_effect {
public:
    using probe_effect::probe_effect;
    void SetParam(float value) override { params.push_back(value); }
    std::vector<float> params;
};

TEST_F(EffectPortTest, numbered_effects_and_the_catalogue_calls_go_through_the_factory_and_the_catalogue)
{
    recording_catalogue_t catalogue;
    auto& port = core::effect_port();

    SEffectRequest request;
    request.id = 717;
    EXPECT_EQ(port.play_effect(request), nullptr);
    request.id = 106;
    EXPECT_EQ(port.play_effect(request), nullptr);

    param_probe kept(log, "kept", 16, 0);
    port.set_effect_param(&kept, 2.5f);
    port.set_effect_param(nullptr, 1.0f);
    EXPECT_EQ(kept.params, (std::vector<float>{2.5f}));

    probe_effect smoke(log, "smoke", 16, 0);
    catalogue.answers["CSmoke"] = &smoke;
    const D3DXVECTOR3 position(1, 2, 3);
    port.spawn_smoke_puff(position, 6.0f);
    EXPECT_EQ(port.make_smoke(position, 4.0f, 0xA0F0F0F0, nullptr, 0.015, 1.0f, 0.0f), &smoke);
    port.set_effect_time(&smoke, 0.4);
    port.set_effect_time(nullptr, 1.0);
    EXPECT_EQ(smoke.time, 0.4);
    EXPECT_EQ(catalogue.calls, (std::vector<std::string>{
                                   "SpawnSmokePuff((1, 2, 3), 6)",
                                   "CSmoke((1, 2, 3), 4, 0xA0F0F0F0, null, 0.015, 1, 0)",
                               }));
    EXPECT_TRUE(EffectSlots.empty());
}

TEST_F(EffectPortTest, a_kept_effect_is_adopted_once_and_moved)
{
    auto& port = core::effect_port();
    probe_effect made(log, "made", 5, 0); // not registered when made
    port.adopt_effect(&made);
    EXPECT_EQ(made.flags & (effect_registered | effect_owner_held), effect_registered | effect_owner_held);
    EXPECT_EQ(EffectSlots, (std::vector<CEffect*>{&made}));

    auto* joined = new probe_effect(log, "joined", 5); // registered itself
    port.adopt_effect(joined);
    port.adopt_effect(nullptr);
    EXPECT_EQ(EffectSlots, (std::vector<CEffect*>{&made, joined}));
    EXPECT_NE(joined->flags & effect_owner_held, 0u);
    port.remove_effect(joined);
    EXPECT_EQ(EffectGroupCount[5], 1);
    made.Unregister();
}

} // namespace
} // namespace orvane::test
