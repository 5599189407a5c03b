// Effect lights on the null device: their levels through fade-in, hold and fade-out, the range and
// attenuations at a level, the device indices they take beside the scene's and the field's own
// lights, and the index given back when a light ends, is cleared or is never finished.
#include "d3d_app_fixture.h"
#include "device/d3d/passes/field_view.h"
#include "effect/toolkit/effect_lights.h"
#include "probe_effect.h"

#include <cfloat>
#include <stdexcept>

namespace orvane::test {
namespace {

using efEffect::CAutoLight;
using efEffect::CLight;

const D3DCOLORVALUE warm{1.0f, 0.5f, 0.25f, 1.0f};

class EffectLightTest : public d3d_app_test {
protected:
    void SetUp() override
    {
        d3d_app_test::SetUp();
        reset_effect_engine();
    }
    void TearDown() override
    {
        reset_effect_engine();
        EffectLightListMax = EffectLightList.max_size();
        d3d_app_test::TearDown();
    }

    // An update pass of dt seconds, then the lights handed to the device as a frame does.
    static void frame(double dt)
    {
        UpdateEffects(dt);
        ApplyEffectLights();
    }
    bool enabled(DWORD index) const
    {
        BOOL on = FALSE;
        return SUCCEEDED(device->GetLightEnable(index, &on)) && on;
    }
    D3DLIGHT9 device_light(DWORD index) const
    {
        D3DLIGHT9 light{};
        EXPECT_EQ(device->GetLight(index, &light), S_OK) << index;
        return light;
    }
    // The light with the given colour taken by some user of the scene.
    void take_index(DWORD index) const
    {
        D3DLIGHT9 light{};
        light.Type = D3DLIGHT_DIRECTIONAL;
        light.Direction = {0, -1, 0};
        ASSERT_EQ(device->SetLight(index, &light), S_OK);
        ASSERT_EQ(device->LightEnable(index, TRUE), S_OK);
    }
};

TEST_F(EffectLightTest, a_light_rises_holds_and_falls_while_its_timer_ends_after_the_hold)
{
    CAutoLight* timer = efEffect::SpawnLight({1, 2, 3}, warm, 4, 0.05, 0.3, 0.2);
    ASSERT_NE(timer, nullptr);
    CLight* light = timer->light;
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(EffectLightList, std::vector<CLight*>{light});
    EXPECT_EQ(timer->group, 16);
    EXPECT_EQ(light->group, 16);
    EXPECT_DOUBLE_EQ(timer->endTime, 0.35);
    EXPECT_EQ(light->light.Type, D3DLIGHT_POINT);
    EXPECT_EQ(light->light.Attenuation0, FLT_MAX) << "dark until its first update";
    EXPECT_EQ(light->light.Position.x, 1.0f);
    EXPECT_EQ(light->light.Diffuse.g, 0.5f);
    EXPECT_EQ(light->light.Ambient.b, 0.25f);
    EXPECT_EQ(light->light.Specular.r, 1.0f);

    frame(0); // the first update of a new effect runs with no time
    frame(0.025);
    EXPECT_FLOAT_EQ(light->level, 0.5f);
    frame(0.1);
    EXPECT_FLOAT_EQ(light->level, 1.0f) << "holding";
    int timer_updates = 0;
    timer->time = 0; // counted from here: steps of 0.05 until the timer's end at 0.35
    light->time = 0.05;
    for (; UpdateEffect(timer); ++timer_updates)
        EffectFrameTime = 0.05;
    EffectFrameTime = 0;
    EXPECT_EQ(timer_updates, 7) << "0.35 s of updates";
    EXPECT_TRUE(light->ending);
    EXPECT_DOUBLE_EQ(light->fadeOutTime, 0.2);
    EXPECT_DOUBLE_EQ(light->time, 0.0) << "the fade-out starts from level 1";
    frame(0.05);
    EXPECT_FLOAT_EQ(light->level, 0.75f);
    frame(0.1);
    EXPECT_NEAR(light->level, 0.25f, 1e-6f);
    light->time = 0.2;
    EXPECT_TRUE(light->Update(0)) << "still there at the end of its fade-out";
    EXPECT_EQ(light->level, 0.0f);
    frame(0.01);
    EXPECT_TRUE(EffectLightList.empty()) << "finished once its time passed the fade-out";
}

TEST_F(EffectLightTest, range_and_attenuations_follow_the_level)
{
    CAutoLight* timer = efEffect::SpawnLight({0, 0, 0}, warm, 2, 1.0, 5, 1);
    CLight* light = timer->light;
    struct case_t {
        double time;
        float reach;
    };
    for (const case_t c : {case_t{0.25, 0.5f}, case_t{1.0, 2.0f}}) {
        light->time = c.time;
        ASSERT_TRUE(light->Update(0));
        EXPECT_FLOAT_EQ(light->light.Range, c.reach * 9.869605f) << c.time;
        EXPECT_EQ(light->light.Attenuation0, 1.0f) << c.time;
        EXPECT_FLOAT_EQ(light->light.Attenuation1, 6.2831855f / (c.reach * c.reach)) << c.time;
        EXPECT_FLOAT_EQ(light->light.Attenuation2, light->light.Attenuation1) << "quadratic factor 1";
    }
    light->quadraticFactor = 0.5f;
    ASSERT_TRUE(light->Update(0));
    EXPECT_FLOAT_EQ(light->light.Attenuation2, light->light.Attenuation1 * 0.5f);
    light->time = 0;
    ASSERT_TRUE(light->Update(0));
    EXPECT_EQ(light->light.Range, 0.0f) << "no reach: dark again";
    EXPECT_EQ(light->light.Attenuation1, FLT_MAX);
}

TEST_F(EffectLightTest, a_timer_ending_during_the_fade_in_continues_from_the_level_reached)
{
    CAutoLight* timer = efEffect::SpawnLight({0, 0, 0}, warm, 1, 1.0, 0, 0.5);
    CLight* light = timer->light;
    light->time = 0.4;
    ASSERT_TRUE(light->Update(0));
    ASSERT_FLOAT_EQ(light->level, 0.4f);
    timer->time = 1.0;
    EXPECT_FALSE(timer->Update(0));
    EXPECT_NEAR(light->time, 0.6 * 0.5, 1e-7);
    ASSERT_TRUE(light->Update(0));
    EXPECT_NEAR(light->level, 0.4f, 1e-6f);
}

TEST_F(EffectLightTest, a_light_without_fade_in_never_lights_and_ends_after_its_timer)
{
    CAutoLight* timer = efEffect::SpawnLight({0, 0, 0}, warm, 1, 0, 0.1, 0.2);
    CLight* light = timer->light;
    frame(0);
    frame(0.05);
    EXPECT_EQ(light->level, 0.0f);
    EXPECT_EQ(light->light.Attenuation1, FLT_MAX) << "the record is left as built";
    // The timer ends at 0.1 s and sets the light's time to the whole fade-out (its level is 0); the
    // light's own update in the same pass steps past it and finishes.
    frame(0.06);
    EXPECT_TRUE(EffectLightList.empty());
}

TEST_F(EffectLightTest, a_light_ending_without_a_fade_out_goes_out_at_its_next_update)
{
    efEffect::SpawnLight({0, 0, 0}, warm, 1, 0.1, 0.1, 0);
    frame(0);
    frame(0.15);
    EXPECT_EQ(EffectLightList.size(), 1u) << "holding";
    frame(0.1);
    EXPECT_TRUE(EffectLightList.empty()) << "out at its update right after its timer ended";
}

TEST_F(EffectLightTest, lights_take_free_indices_from_one_and_keep_them)
{
    take_index(0);
    take_index(2);
    device->LightEnable(3, FALSE); // set before, disabled now: free
    CLight* first = efEffect::SpawnLight({0, 0, 0}, warm, 1, 1, 1, 1)->light;
    CLight* second = efEffect::SpawnLight({0, 0, 0}, warm, 1, 1, 1, 1)->light;
    frame(0);
    frame(0.5);
    EXPECT_EQ(first->deviceIndex, 1);
    EXPECT_EQ(second->deviceIndex, 3);
    EXPECT_TRUE(enabled(1));
    EXPECT_TRUE(enabled(3));
    EXPECT_FLOAT_EQ(device_light(3).Range, 0.5f * 9.869605f);
    frame(0.25);
    EXPECT_EQ(first->deviceIndex, 1) << "kept from frame to frame";
    EXPECT_FLOAT_EQ(device_light(1).Range, 0.75f * 9.869605f) << "handed over again with its new reach";
}

TEST_F(EffectLightTest, with_every_index_below_the_maximum_taken_a_light_stays_unlit_and_retries)
{
    for (DWORD index = 0; index < 8; ++index)
        take_index(index);
    CLight* light = efEffect::SpawnLight({0, 0, 0}, warm, 1, 1, 1, 1)->light;
    frame(0);
    EXPECT_EQ(light->deviceIndex, -1);
    EXPECT_EQ(device_light(7).Type, D3DLIGHT_DIRECTIONAL) << "nothing overwritten";
    device->LightEnable(6, FALSE);
    frame(0.1);
    EXPECT_EQ(light->deviceIndex, 6) << "retried at the next frame";
    // Index 8 lies beyond the device's active lights even when free.
    device->LightEnable(6, TRUE);
    CLight* beyond = efEffect::SpawnLight({0, 0, 0}, warm, 1, 1, 1, 1)->light;
    frame(0.1);
    EXPECT_EQ(beyond->deviceIndex, -1);
}

TEST_F(EffectLightTest, a_failing_device_call_drops_the_index_for_that_frame)
{
    CLight* light = efEffect::SpawnLight({0, 0, 0}, warm, 1, 1, 1, 1)->light;
    frame(0);
    ASSERT_EQ(light->deviceIndex, 1);
    light->light.Type = D3DLIGHTTYPE(0); // a record the device refuses
    ApplyEffectLights();
    EXPECT_EQ(light->deviceIndex, -1);
    EXPECT_FALSE(enabled(1)) << "not left lit with the old record";
    light->light.Type = D3DLIGHT_POINT;
    ApplyEffectLights();
    EXPECT_EQ(light->deviceIndex, 1);
}

TEST_F(EffectLightTest, an_ending_light_and_cleared_lights_give_their_index_back)
{
    CAutoLight* short_timer = efEffect::SpawnLight({0, 0, 0}, warm, 1, 0.1, 0, 0.1);
    CLight* long_light = efEffect::SpawnLight({0, 0, 0}, warm, 1, 1, 5, 1)->light;
    CLight* short_light = short_timer->light;
    frame(0);
    frame(0.05);
    ASSERT_EQ(short_light->deviceIndex, 1);
    ASSERT_EQ(long_light->deviceIndex, 2);
    for (int k = 0; k < 4; ++k)
        frame(0.05);
    ASSERT_TRUE(std::find(EffectLightList.begin(), EffectLightList.end(), short_light) == EffectLightList.end());
    EXPECT_FALSE(enabled(1)) << "the dead light disabled its index";
    EXPECT_TRUE(enabled(2));
    ClearEffects();
    EXPECT_TRUE(EffectLightList.empty());
    EXPECT_FALSE(enabled(2)) << "a game mode's end disables every effect light";
}

TEST_F(EffectLightTest, a_field_light_and_an_effect_light_side_by_side)
{
    core::SFieldSetting field;
    field.light_enabled[0] = 1;
    field.lights[0].Type = D3DLIGHT_DIRECTIONAL;
    field.lights[0].Direction = {0, -1, 0};
    CLight* light = efEffect::SpawnLight({0, 0, 0}, warm, 1, 1, 5, 1)->light;
    frame(0);
    ApplyFieldLights(field);
    ApplyEffectLights();
    EXPECT_EQ(light->deviceIndex, 1);
    // The field takes index 1 for a second light of its own: the effect light moves aside.
    field.light_enabled[1] = 1;
    field.lights[1] = field.lights[0];
    field.lights[1].Diffuse = {0.5f, 0.5f, 0.5f, 1};
    UpdateEffects(0.5);
    ApplyFieldLights(field);
    ApplyEffectLights();
    EXPECT_EQ(light->deviceIndex, 2);
    EXPECT_EQ(device_light(1).Type, D3DLIGHT_DIRECTIONAL) << "the field's own light is left alone";
    EXPECT_EQ(device_light(1).Diffuse.r, 0.5f);
    EXPECT_EQ(device_light(2).Type, D3DLIGHT_POINT);
    // The field passes over the effect's index (disabling it); the light takes it back.
    ApplyFieldLights(field);
    EXPECT_FALSE(enabled(2));
    ApplyEffectLights();
    EXPECT_EQ(light->deviceIndex, 2);
    EXPECT_TRUE(enabled(2));
}

TEST_F(EffectLightTest, a_light_list_beyond_its_maximum_raises_the_length_error_and_leaves_nothing)
{
    efEffect::SpawnLight({0, 0, 0}, warm, 1, 1, 1, 1);
    EffectLightListMax = 1;
    const std::size_t live = std::size_t(effect_group_live(16));
    try {
        efEffect::SpawnLight({0, 0, 0}, warm, 1, 1, 1, 1);
        ADD_FAILURE() << "no length error";
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(), "list too long");
    }
    EXPECT_EQ(EffectLightList.size(), 1u);
    EXPECT_EQ(std::size_t(effect_group_live(16)), live) << "neither the light nor its timer left registered";
}

} // namespace
} // namespace orvane::test
