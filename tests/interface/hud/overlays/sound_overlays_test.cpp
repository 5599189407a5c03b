// The sounds the overlays let go fading out on the main thread's timer, the sound mute shared by
// its holders, the blinking alert and anacoustic pictures, the miasma's level and the poison
// rain's ambient scene.
#include "config_fixture.h"
#include "core/core.h"
#include "core/fake_ports.h"
#include "core/layer3d_ports.h"
#include "device/sound/direct_sound.h"
#include "device/sound/music.h"
#include "device/sound/volume.h"
#include "device/sound/volume_reduction.h"
#include "foundation/types/pre_shared.h"
#include "interface/hud/overlays/image_overlays.h"
#include "interface/hud/overlays/miasma.h"
#include "interface/hud/overlays/poison_rain.h"
#include "interface/hud/overlays/released_sounds.h"
#include "interface/hud/overlays/sound_mute.h"
#include "support/sound/device_fixture.h"
#include "ui/widget/boxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using namespace Interface;

class SoundOverlays : public SoundTest {
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        // The program's other suites drop overlays whose sounds are still fading: the counts
        // here start from none.
        reset_released_sounds();
        core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    }
    void TearDown() override
    {
        core.reset();
        reset_released_sounds();
        SoundTest::TearDown();
    }

    // Seconds of running game time for one node, in frames of `step`.
    static void run(advancer::node_t& node, double seconds, double step = 0.05)
    {
        advancer::state_t state;
        state.running = true;
        state.advance_dt = step;
        for (double t = 0; t < seconds - 1e-9; t += step)
            node.advance(state);
    }

    // A looping buffer at the volume, one reference for the caller.
    DSSound* playing_sound(LONG volume)
    {
        const pcm_format_t mono16{1, 1, 44100, 88200, 2, 16};
        std::vector<std::int16_t> samples(4096, 1000);
        DSSound* sound = nullptr;
        sound_device->CreateBuffer(&sound, 0x80, &mono16, samples.data(), DWORD(samples.size() * 2));
        sound->SetVolume(volume);
        sound->Play(true);
        return sound;
    }

    fake_shell_port shell;
    std::shared_ptr<core::core_t> core;
};

TEST_F(SoundOverlays, AnEmptyReleaseStillStartsTheTimerWhoseNextTickEndsIt)
{
    release_sounds({});
    EXPECT_EQ(released_sound_groups(), 1u);
    EXPECT_NE(released_sounds_timer(), 0u);
    fade_released_sounds();
    EXPECT_EQ(released_sound_groups(), 0u);
    EXPECT_EQ(released_sounds_timer(), 0u);
}

TEST_F(SoundOverlays, EachTickTakesATenthOfTheGainUntilTheSoundStops)
{
    struct case_t {
        std::int32_t start;
        std::vector<std::int32_t> volumes; // after each tick until the one that stops it
    };
    const case_t cases[] = {
        {0, {-151, -320, -512, -733, -995, -1315, -1727, -2307, -3292, -8989}},
        {-2000, {-2737, -4324}},
        {-10000, {}},
        {-12000, {}},
    };
    for (const case_t& c : cases) {
        std::int32_t volume = c.start;
        for (const std::int32_t expected : c.volumes) {
            volume = faded_volume(volume);
            EXPECT_EQ(volume, expected) << "from " << c.start;
        }
        EXPECT_EQ(faded_volume(volume), fade_stops_sound) << "from " << c.start;
    }
}

TEST_F(SoundOverlays, AReleasedSoundFadesOnItsBufferAndStopsAfterItsLastStep)
{
    DSSound* quiet = playing_sound(-2000);
    quiet->refCount = 2; // the test keeps one to look at it
    release_sounds({quiet});
    fade_released_sounds();
    EXPECT_EQ(quiet->volume, -2737);
    EXPECT_EQ(render(256).size(), 512u);
    fade_released_sounds();
    EXPECT_EQ(quiet->volume, -4324);
    fade_released_sounds();
    EXPECT_EQ(quiet->GetStatus() & 1, 0u) << "stopped at the third tick";
    EXPECT_EQ(quiet->refCount, 1) << "and its reference let go";
    EXPECT_EQ(released_sound_groups(), 0u);
    EXPECT_EQ(released_sounds_timer(), 0u);
    quiet->Release();
}

TEST_F(SoundOverlays, ASoundThatStoppedByItselfLeavesAtTheNextTick)
{
    DSSound* ended = playing_sound(0);
    DSSound* going = playing_sound(0);
    ended->refCount = 2;
    ended->Stop();
    release_sounds({ended, going});
    fade_released_sounds();
    EXPECT_EQ(ended->refCount, 1);
    EXPECT_EQ(released_sound_count(), 1u);
    EXPECT_EQ(going->volume, -151);
    ended->Release();
}

TEST_F(SoundOverlays, WhileTheWindowClosesReleasedSoundsStopAtOnce)
{
    shell.closing = true;
    DSSound* sound = playing_sound(0);
    sound->refCount = 2;
    release_sounds({sound});
    EXPECT_EQ(sound->refCount, 1);
    EXPECT_EQ(released_sound_groups(), 0u);
    EXPECT_EQ(released_sounds_timer(), 0u);
    sound->Release();
}

TEST_F(SoundOverlays, SoundsTheDeviceTookWithItAreDroppedUntouched)
{
    release_sounds({playing_sound(0), playing_sound(-500)});
    sound_device->Release(); // deletes every buffer, as the device's teardown does
    delete sound_device;
    sound_device = nullptr;
    fade_released_sounds();
    EXPECT_EQ(released_sound_groups(), 0u);
    EXPECT_EQ(released_sounds_timer(), 0u);
}

TEST_F(SoundOverlays, TheMuteCutsEffectsAtOnceAndFadesTheMusicUntilEveryHolderLetsGo)
{
    std::shared_ptr<int> first = sound_mute_t::acquire(*core);
    std::shared_ptr<int> second = sound_mute_t::acquire(*core);
    EXPECT_EQ(first, second) << "one token while it lives";
    const std::shared_ptr<sound_mute_t> mute = live_sound_mute();
    ASSERT_TRUE(mute);

    run(*mute, 0.5);
    EXPECT_DOUBLE_EQ(sound_factor(), 0.0) << "effects cut at the first step";
    EXPECT_NEAR(music_factor(), 0.5, 1e-9);
    EXPECT_EQ(music_state.targetVolume, scale_music_volume());
    run(*mute, 0.75);
    EXPECT_DOUBLE_EQ(music_factor(), 0.0);

    first.reset();
    run(*mute, 0.5);
    EXPECT_DOUBLE_EQ(music_factor(), 0.0) << "the second holder keeps it muted";
    second.reset();
    run(*mute, 0.05);
    EXPECT_DOUBLE_EQ(sound_factor(), 1.0) << "effects back at once";
    EXPECT_NEAR(music_factor(), 0.05, 1e-9);
    run(*mute, 0.5);
    EXPECT_NEAR(music_factor(), 0.55, 1e-9);
    EXPECT_TRUE(mute->owner) << "still fading in";

    // Muted again while it restores: the same mute, a new token, fading down from where it is.
    std::shared_ptr<int> again = sound_mute_t::acquire(*core);
    EXPECT_EQ(live_sound_mute(), mute);
    run(*mute, 0.25);
    EXPECT_NEAR(music_factor(), 0.30, 1e-9);
    again.reset();
    run(*mute, 0.7);
    EXPECT_NEAR(music_factor(), 1.0, 1e-9);
    EXPECT_FALSE(mute->owner) << "gone once the music is back";
    EXPECT_FALSE(current_volume_reduction().music);
}

TEST_F(SoundOverlays, AMuteDestroyedWhileFadedPutsTheMusicBack)
{
    std::shared_ptr<int> token = sound_mute_t::acquire(*core);
    run(*live_sound_mute(), 0.5);
    ASSERT_LT(music_factor(), 1.0);
    core.reset();
    EXPECT_FALSE(live_sound_mute());
    EXPECT_FALSE(current_volume_reduction().music);
    EXPECT_FALSE(current_volume_reduction().sound);
    EXPECT_EQ(music_state.targetVolume, scale_music_volume());
}

TEST_F(SoundOverlays, ARepeatingOverlayBlinksWithAPeriodOfFourAndAQuarterSeconds)
{
    std::weak_ptr<anacoustic_t> slot;
    const std::shared_ptr<anacoustic_t> overlay = anacoustic_t::ensure(slot, *core);
    struct sample_t {
        double after; // seconds since the last sample
        double opacity;
        int state;
    };
    const sample_t samples[] = {
        {0.375, 0.5, override_image_t::fading_in},
        {0.375, 1.0, override_image_t::holding},
        {0.5, 1.0, override_image_t::fading_out},
        {0.75, 0.5, override_image_t::fading_out},
        {0.75, 0.0, override_image_t::pausing},
        {1.5, 0.0, override_image_t::fading_in},
        {0.375, 0.5, override_image_t::fading_in},
    };
    double t = 0;
    for (const sample_t& sample : samples) {
        run(*overlay, sample.after, 0.125);
        t += sample.after;
        EXPECT_NEAR(overlay->opacity, sample.opacity, 1e-9) << "at " << t;
        EXPECT_EQ(overlay->state, sample.state) << "at " << t;
    }
}

// A screen-wide picture stands centred on the layout's centre, so that it covers the screen; by
// its corner there it covered only the lower right quarter.
TEST_F(SoundOverlays, TheScreenWidePicturesAreCentredOnTheLayoutsCentre)
{
    std::weak_ptr<alert_t> alert_slot;
    std::weak_ptr<anacoustic_t> anacoustic_slot;
    const std::shared_ptr<alert_t> alert = alert_t::ensure(alert_slot, *core);
    const std::shared_ptr<anacoustic_t> anacoustic = anacoustic_t::ensure(anacoustic_slot, *core);
    const std::shared_ptr<miasma_t> miasma = miasma_t::make(*core);
    for (const widget::image_box_t* image : {alert->image.get(), anacoustic->image.get(), miasma->image.get()}) {
        EXPECT_EQ(image->x(), 640.0f);
        EXPECT_EQ(image->y(), 360.0f);
        EXPECT_EQ(image->align(), (widget::align_t{0, 1}));
    }
}

TEST_F(SoundOverlays, TheAlertWarnsThenSoundsItsSirenEveryTwelveSecondsWhileItRepeats)
{
    write_data("sound\\sc700.wav", constant_wav(44100, 1000));
    std::weak_ptr<alert_t> slot;
    const std::shared_ptr<alert_t> alert = alert_t::ensure(slot, *core);
    run(*alert, 0.05);
    alert_t::ensure(slot, *core);
    EXPECT_NEAR(alert->first_sound_timer, 0.05, 1e-9) << "a second switch-on does not restart the timers";
    run(*alert, 0.05);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"ef026"});
    EXPECT_EQ(alert->first_sound_timer, DBL_MAX);
    EXPECT_TRUE(alert->sounds.empty());
    run(*alert, 1.9);
    ASSERT_FALSE(alert->sounds.empty()) << "the siren at 2 s";
    EXPECT_NEAR(alert->repeat_sound_timer, 12.0, 1e-9);
    run(*alert, 12.0);
    EXPECT_NEAR(alert->repeat_sound_timer, 12.0, 1e-9) << "again 12 s later";
    EXPECT_EQ(shell.sounds.size(), 1u) << "the warning only once";
}

TEST_F(SoundOverlays, AnAlertSwitchedOffDuringItsFadeInFadesOutAtOnceAndItsSirenFadesAway)
{
    write_data("sound\\sc700.wav", constant_wav(44100 * 4, 1000));
    std::weak_ptr<alert_t> slot;
    {
        const std::shared_ptr<alert_t> alert = alert_t::ensure(slot, *core);
        run(*alert, 2.0, 0.25);
        // A cycle later, during the next fade-in, with the siren playing.
        run(*alert, 4.25 - 2.0 + 0.25, 0.25);
        ASSERT_EQ(alert->state, override_image_t::fading_in);
        ASSERT_FALSE(alert->sounds.empty());
        const std::size_t siren = alert->sounds.size();
        switch_off(slot);
        EXPECT_TRUE(alert->sounds.empty());
        EXPECT_EQ(released_sound_count(), siren);
        run(*alert, 0.5, 0.25);
        EXPECT_EQ(alert->state, override_image_t::holding) << "the fade-in completes";
        run(*alert, 0.25, 0.25);
        EXPECT_EQ(alert->state, override_image_t::fading_out) << "no hold after it";
        run(*alert, 1.5, 0.25);
        EXPECT_EQ(alert->state, override_image_t::pausing);
        run(*alert, 0.25, 0.25);
        EXPECT_FALSE(alert->owner) << "ended after its fade-out";
    }
    EXPECT_TRUE(slot.expired());
}

TEST_F(SoundOverlays, TheAnacousticOverlayMutesWhileItRepeats)
{
    std::weak_ptr<anacoustic_t> slot;
    const std::shared_ptr<anacoustic_t> overlay = anacoustic_t::ensure(slot, *core);
    ASSERT_TRUE(overlay->mute);
    EXPECT_FALSE(live_sound_mute()->token.expired());
    switch_off(slot);
    EXPECT_FALSE(overlay->mute);
    EXPECT_TRUE(live_sound_mute()->token.expired());
    anacoustic_t::ensure(slot, *core);
    EXPECT_TRUE(overlay->mute) << "switched on again: muted again";
}

TEST_F(SoundOverlays, AMiasmaLevelTakesItsConfiguredOpacityAndLevelsPastTheTableTheLast)
{
    struct case_t {
        std::map<std::int32_t, std::string> config;
        int level;
        int alpha;
    };
    const case_t cases[] = {
        {{{53, "3"}, {55, "0.2"}, {58, "0.5"}, {61, "1.0"}}, 0, 51},
        {{{53, "3"}, {55, "0.2"}, {58, "0.5"}, {61, "1.0"}}, 1, 127},
        {{{53, "3"}, {55, "0.2"}, {58, "0.5"}, {61, "1.0"}}, 2, 255},
        {{{53, "3"}, {55, "0.2"}, {58, "0.5"}, {61, "1.0"}}, 7, 255},
        {{{53, "3"}, {55, "0.2"}, {58, "0.5"}, {61, "1.0"}}, -1, 255},
        {{{53, "1"}, {55, "0.2"}, {58, "0.5"}}, 1, 51},
        {{{53, "0"}, {55, "0.2"}}, 3, 51},
        {{{53, "3"}}, 0, 0},
    };
    for (const case_t& c : cases) {
        write_config_entries(c.config);
        EXPECT_EQ(miasma_t::level_alpha(c.level), c.alpha) << "level " << c.level;
    }
    write_config_entries({});
}

TEST_F(SoundOverlays, TheMiasmaRollsTowardItsLevelOrJumpsThere)
{
    write_config_entries({{53, "2"}, {55, "0.5"}, {58, "1.0"}});
    const std::shared_ptr<miasma_t> miasma = miasma_t::make(*core);
    EXPECT_EQ(miasma->value.shown_integer(), 0);
    miasma->set_level(0, true);
    EXPECT_EQ(miasma->value.shown_integer(), 127);
    EXPECT_FALSE(miasma->moving);
    miasma->set_level(1, false);
    EXPECT_TRUE(miasma->moving);
    run(*miasma, 0.5);
    const int part_way = miasma->value.shown_integer();
    EXPECT_GT(part_way, 127);
    EXPECT_LT(part_way, 255);
    run(*miasma, 60.0);
    EXPECT_EQ(miasma->value.shown_integer(), 255);
    EXPECT_FALSE(miasma->moving);
    write_config_entries({});
}

class recording_scene_port_t final : public core::effect_port_t {
public:
    recording_scene_port_t() { core::install_effect_port(this); }
    ~recording_scene_port_t() override { core::install_effect_port(nullptr); }
    void start_ambient_scene(std::int32_t kind, float speed, float size, double rate, const D3DXVECTOR3& angles,
                             double transition) override
    {
        calls.push_back("start " + std::to_string(kind) + " " + std::to_string(speed) + " " + std::to_string(size) +
                        " " + std::to_string(rate) + " " + std::to_string(angles.x + angles.y + angles.z) + " " +
                        std::to_string(transition));
    }
    void stop_ambient_scene() override { calls.push_back("stop"); }

    std::vector<std::string> calls;
};

TEST_F(SoundOverlays, ThePoisonRainRunsOneAmbientSceneWhileItFalls)
{
    recording_scene_port_t scene;
    poison_rain_t::switch_rain(*core, false);
    EXPECT_TRUE(scene.calls.empty()) << "off without a rain does nothing";
    poison_rain_t::switch_rain(*core, true);
    poison_rain_t::switch_rain(*core, true);
    EXPECT_EQ(scene.calls, std::vector<std::string>{"start 4 1.000000 1.000000 1.000000 0.000000 0.000000"});
    poison_rain_t::switch_rain(*core, false);
    EXPECT_EQ(scene.calls.back(), "stop");
    EXPECT_FALSE(live_poison_rain());
    poison_rain_t::switch_rain(*core, true);
    core.reset();
    EXPECT_EQ(scene.calls.back(), "stop") << "the floor's end ends the rain";
    EXPECT_FALSE(live_poison_rain());
}

} // namespace
} // namespace orvane::test
