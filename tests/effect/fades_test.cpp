// The screen fade's colour over its envelope and its end, and the field fade's lifetime and the
// field's brightness it moves.
#include "effect/toolkit/fades.h"
#include "probe_effect.h"
#include "scene/field/field_brightness.h"

namespace orvane::test {
namespace {

class FadeTest : public EffectRegistryTest {
protected:
    void SetUp() override
    {
        EffectRegistryTest::SetUp();
        brightness() = 1.0f;
    }
    void TearDown() override
    {
        brightness() = 1.0f;
        EffectRegistryTest::TearDown();
    }
    static float& brightness() { return scene::field_brightness(); }

    // Runs the update pass in steps until the effect's time reaches `until`; false once it ended.
    static bool advance_to(CEffect* effect, double until, double step)
    {
        while (effect->time + 1e-9 < until)
            if (!UpdateEffect(effect_step(effect, step)))
                return false;
        return true;
    }

private:
    static CEffect* effect_step(CEffect* effect, double step)
    {
        EffectFrameTime = step;
        return effect;
    }
};

TEST_F(FadeTest, the_screen_fade_alpha_rises_holds_and_falls_over_its_lifetime)
{
    efEffect::CScreenFade* fade = efEffect::SpawnScreenFade(1.0, 0.25, 0.75, 0xFF000000);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->group, 8);
    EXPECT_TRUE(fade->flags & effect_registered);
    EXPECT_EQ(effect_group_live(8), 1);
    struct case_t {
        double time;
        std::uint32_t alpha;
    };
    const case_t cases[] = {{0.0, 0}, {0.125, 127}, {0.25, 255}, {0.5, 255}, {0.75, 255}, {0.875, 127}};
    for (const case_t& c : cases) {
        fade->time = c.time;
        EXPECT_EQ(fade->CurrentColour(), c.alpha << 24) << c.time;
    }
    efEffect::CScreenFade* red = efEffect::SpawnScreenFade(2.0, 0.5, 0.5, 0x80FF0000);
    red->time = 0.5;
    EXPECT_EQ(red->CurrentColour(), 0x40FF0000u) << "the colour kept, its own alpha scaled";
}

TEST_F(FadeTest, the_screen_fade_finishes_when_its_time_reaches_the_lifetime)
{
    efEffect::CScreenFade* fade = efEffect::SpawnScreenFade(1.0, 0.25, 0.75, 0xFF000000);
    ASSERT_TRUE(UpdateEffect(fade)); // starts with no time
    EXPECT_TRUE(advance_to(fade, 0.75, 0.25));
    EffectFrameTime = 0.25;
    EXPECT_FALSE(UpdateEffect(fade));
    EXPECT_EQ(effect_group_live(8), 0);
}

TEST_F(FadeTest, the_field_fade_waits_its_delay_and_runs_its_duration)
{
    EXPECT_EQ(efEffect::SpawnFieldFade(0, 0.5f, 0), nullptr);
    EXPECT_EQ(effect_group_live(16), 0) << "nothing made";

    efEffect::CFieldFade* fade = efEffect::SpawnFieldFade(1.0, 0.0f, 0.5);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->group, 16);
    EXPECT_EQ(fade->startValue, 1.0f);
    EXPECT_EQ(fade->targetValue, 0.0f);
    ASSERT_TRUE(UpdateEffect(fade));
    EXPECT_TRUE(advance_to(fade, 1.25, 0.25)) << "alive through its delay and most of its duration";
    EffectFrameTime = 0.25;
    EXPECT_FALSE(UpdateEffect(fade)) << "progress 1 at 1.5 s";

    efEffect::CFieldFade* delay_only = efEffect::SpawnFieldFade(0, 1.0f, 0.5);
    ASSERT_NE(delay_only, nullptr);
    ASSERT_TRUE(UpdateEffect(delay_only));
    EXPECT_TRUE(advance_to(delay_only, 0.25, 0.25));
    EffectFrameTime = 0.25;
    EXPECT_FALSE(UpdateEffect(delay_only)) << "no duration: over when the delay has passed";
}

TEST_F(FadeTest, the_field_fades_move_the_fields_brightness_which_stays_where_they_end)
{
    efEffect::CFieldFade* darkening = efEffect::SpawnFieldFade(1.0, 0.0f, 0.5);
    ASSERT_TRUE(advance_to(darkening, 0.5, 0.25));
    EXPECT_EQ(brightness(), 1.0f) << "untouched through the delay";
    ASSERT_TRUE(advance_to(darkening, 1.0, 0.25));
    EXPECT_FLOAT_EQ(brightness(), 0.5f);
    EffectFrameTime = 0.5;
    EXPECT_FALSE(UpdateEffect(darkening));
    EXPECT_EQ(brightness(), 0.0f) << "dark after the fade is over";

    // The fade back starts from where the field stands.
    efEffect::CFieldFade* restoring = efEffect::SpawnFieldFade(1.0, 1.0f, 0);
    ASSERT_TRUE(advance_to(restoring, 0.25, 0.25));
    EXPECT_FLOAT_EQ(brightness(), 0.25f);
    EXPECT_EQ(restoring->startValue, 0.0f);
    EffectFrameTime = 0.75;
    EXPECT_FALSE(UpdateEffect(restoring));
    EXPECT_EQ(brightness(), 1.0f);
}

} // namespace
} // namespace orvane::test
