// Effect sounds on the loopback sound device: the de-duplication window, the level rule, delayed
// sounds and what silences them.
#include "device/sound/volume.h"
#include "effect/registry/effect_sounds.h"
#include "probe_effect.h"
#include "support/sound/device_fixture.h"

namespace orvane::test {
namespace {

class EffectSoundTest : public SoundTest {
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        reset_effect_engine();
        for (const char* id : {"ef063", "EF063", "sb024"})
            write_data(std::string("sound\\") + id + ".wav", constant_wav(44100, 8000));
    }
    void TearDown() override
    {
        reset_effect_engine();
        SoundTest::TearDown();
    }

    // The attenuations of the buffers started so far, oldest first.
    std::vector<LONG> played() const
    {
        std::vector<LONG> volumes;
        for (const DSSound* sound : sound_device->buffers)
            volumes.push_back(sound->volume);
        return volumes;
    }
    std::size_t started() const { return sound_device->buffers.size(); }

    probe_log_t log;
};

TEST_F(EffectSoundTest, one_id_starts_once_within_the_window_and_letter_case_counts)
{
    se_level = 10000;
    EXPECT_EQ(PlaySe("ef063", 100, 0.0), S_OK);
    EXPECT_EQ(PlaySe("ef063", 100, 0.0), 1); // blocked
    EXPECT_EQ(PlaySe("EF063", 100, 0.0), S_OK);
    EXPECT_EQ(started(), 2u);

    UpdateEffects(0.025);
    EXPECT_EQ(PlaySe("ef063", 100, 0.0), 1);
    UpdateEffects(0.025); // 0.05 s in all: the block has run out
    EXPECT_EQ(PlaySe("ef063", 100, 0.0), S_OK);
    EXPECT_EQ(started(), 3u);
}

TEST_F(EffectSoundTest, passes_without_frame_time_do_not_age_the_blocks)
{
    se_level = 10000;
    PlaySe("ef063", 100, 0.0);
    for (int i = 0; i < 10; ++i)
        UpdateEffects(0.0);
    EXPECT_EQ(PlaySe("ef063", 100, 0.0), 1);
    EXPECT_DOUBLE_EQ(effect_sound_blocks().at("ef063"), 0.05);
}

TEST_F(EffectSoundTest, the_level_is_scaled_by_the_percent_and_the_effects_volume)
{
    struct case_t {
        std::int32_t level, percent, effect_volume;
    };
    for (const case_t& c : {case_t{10000, 100, 100}, case_t{10000, 95, 100}, case_t{9927, 95, 100},
                            case_t{7333, 37, 51}, case_t{10000, 300, 100}, case_t{5000, 80, 250}}) {
        se_level = c.level;
        EffectSeVolume = c.effect_volume;
        effect_sound_blocks().clear();
        const std::size_t before = started();
        PlaySe("sb024", c.percent, 0.0);
        ASSERT_EQ(started(), before + 1);
        // Integer steps as the rule has them: the two percents first, then the level.
        const std::int32_t percent = c.percent * c.effect_volume / 100;
        const std::int32_t level = std::min(c.level * percent / 100, 10000);
        EXPECT_EQ(played().back(), level - 10000) << c.level << " " << c.percent << " " << c.effect_volume;
    }
    EffectSeVolume = 100;
    se_level = 10000;
    effect_sound_blocks().clear();
    PlaySe("sb024", 95, 0.0);
    EXPECT_EQ(played().back(), -500);
}

TEST_F(EffectSoundTest, silent_plays_still_block_the_id)
{
    se_level = 10000;
    EffectSeVolume = 0;
    EXPECT_EQ(PlaySe("ef063", 100, 0.0), 1);
    EffectSeVolume = 100;
    EXPECT_EQ(PlaySe("ef063", 100, 0.0), 1);
    EXPECT_EQ(PlaySe("sb024", 0, 0.0), S_OK); // a zero percent starts a silent buffer
    EXPECT_EQ(played(), (std::vector<LONG>{-10000}));
    EXPECT_TRUE(FAILED(PlaySe("unknown", 100, 0.0)));
    EXPECT_EQ(started(), 1u);
}

TEST_F(EffectSoundTest, a_sound_level_scope_of_zero_silences_effect_sounds)
{
    se_level = 10000;
    const sound_level_scope_t muted(0.0f);
    EXPECT_EQ(PlaySe("ef063", 100, 0.0), 1);
    EXPECT_EQ(started(), 0u);
    muted.restore();
    effect_sound_blocks().clear();
    EXPECT_EQ(PlaySe("ef063", 100, 0.0), S_OK);
}

TEST_F(EffectSoundTest, a_delayed_sound_plays_after_its_delay_with_the_volume_of_its_moment)
{
    se_level = 10000;
    auto* parent = new probe_effect(log, "parent", 16);
    parent->seVolume = 50;
    parent->finish_after = 2;
    parent->on_update = [] {
        if (EffectFrameTime == 0.0)
            return;
        PlaySe("ef063", 100, 0.375);
    };
    UpdateEffects(0.0);   // the parent's first update
    UpdateEffects(0.125); // schedules the sound and ends
    EXPECT_EQ(log.events, (std::vector<std::string>{"~parent"}));
    UpdateEffects(0.125);
    UpdateEffects(0.125);
    EXPECT_EQ(started(), 0u);
    UpdateEffects(0.125);
    EXPECT_EQ(played(), (std::vector<LONG>{5000 - 10000}));
    EXPECT_TRUE(EffectSlots[0] == nullptr && EffectSlots[1] == nullptr);
}

TEST_F(EffectSoundTest, a_delayed_sound_blocked_when_it_fires_is_dropped)
{
    se_level = 10000;
    PlaySe("ef063", 100, 0.125);
    UpdateEffects(0.0625);
    PlaySe("ef063", 100, 0.0);
    EXPECT_EQ(started(), 1u);
    UpdateEffects(0.0625); // fires inside the new block
    EXPECT_EQ(started(), 1u);
    for (int i = 0; i < 5; ++i)
        UpdateEffects(0.1);
    EXPECT_EQ(started(), 1u);
    EXPECT_EQ(EffectSlots, std::vector<CEffect*>{nullptr});
}

TEST_F(EffectSoundTest, clear_effects_drops_pending_sounds_and_the_blocks)
{
    se_level = 10000;
    PlaySe("ef063", 100, 0.0);
    PlaySe("sb024", 100, 0.2);
    ClearEffects();
    EXPECT_TRUE(effect_sound_blocks().empty());
    UpdateEffects(0.5);
    EXPECT_EQ(started(), 1u);
    EXPECT_EQ(PlaySe("ef063", 100, 0.0), S_OK);
}

} // namespace
} // namespace orvane::test
