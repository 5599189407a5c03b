// Keyframe sampling and the camera work fed a track by the test: the sampled key, the view it
// sets on the null device, the hold count and the resets.
#include "d3d_app_fixture.h"
#include "effect/registry/effect_hooks.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/camera_work.h"
#include "effect/toolkit/effect_view.h"

#include <cmath>

namespace orvane::test {
namespace {

EffectCameraKey key_of(float first, std::uint32_t word = 0)
{
    EffectCameraKey key;
    for (std::size_t i = 0; i < key.values.size(); ++i)
        key.values[i] = first + float(i);
    key.word = word;
    return key;
}

SKeyTrack track_of(std::vector<EffectCameraKey> keys, std::vector<double> times, double total = 1.0)
{
    SKeyTrack track;
    track.keys = std::move(keys);
    track.times = std::move(times);
    track.total = total;
    return track;
}

void expect_key(const EffectCameraKey& seen, const EffectCameraKey& expected, const char* what)
{
    for (std::size_t i = 0; i < seen.values.size(); ++i)
        EXPECT_NEAR(seen.values[i], expected.values[i], 1e-5f) << what << " [" << i << "]";
}

TEST(KeyframeTrack, key_arithmetic_works_on_the_floats_and_carries_the_word)
{
    const EffectCameraKey a = key_of(1, 7), b = key_of(3, 9);
    const EffectCameraKey sum = a + b, difference = b - a, scaled = a * 2.0f;
    for (std::size_t i = 0; i < 13; ++i) {
        EXPECT_FLOAT_EQ(sum.values[i], 4 + 2 * float(i));
        EXPECT_FLOAT_EQ(difference.values[i], 2);
        EXPECT_FLOAT_EQ(scaled.values[i], 2 + 2 * float(i));
    }
    EXPECT_EQ(sum.word, 7u);
    EXPECT_EQ(scaled.word, 7u);
}

TEST(KeyframeTrack, sampling_by_case)
{
    const EffectCameraKey k0 = key_of(0), k1 = key_of(10), k2 = key_of(30), k3 = key_of(40);
    const auto lerp = [](const EffectCameraKey& a, const EffectCameraKey& b, float u) { return a + (b - a) * u; };
    struct case_t {
        const char* what;
        SKeyTrack track;
        double t;
        EffectCameraKey expected;
    };
    const case_t cases[] = {
        {"one key answers it", track_of({k1}, {0}), 0.5, k1},
        {"an untimed track answers its last key", track_of({k0, k1, k2}, {0, 0.5, 1}, 0.0), 0.25, k2},
        {"the end answers the last key", track_of({k0, k1}, {0, 1}), 1.0, k1},
        {"before the start the first", track_of({k0, k1}, {0, 1}), -0.5, k0},
        {"two keys by t", track_of({k0, k1}, {0, 1}), 0.25, lerp(k0, k1, 0.25f)},
        {"three keys, between the second and third", track_of({k0, k1, k2}, {0, 0.5, 1}), 0.75, lerp(k1, k2, 0.5f)},
        {"uneven keys", track_of({k0, k1, k2, k3}, {0, 0.1, 0.7, 1}), 0.4, lerp(k1, k2, 0.5f)},
        {"uneven keys, first stretch", track_of({k0, k1, k2, k3}, {0, 0.1, 0.7, 1}), 0.05, lerp(k0, k1, 0.5f)},
        {"uneven keys, last stretch", track_of({k0, k1, k2, k3}, {0, 0.1, 0.7, 1}), 0.85, lerp(k2, k3, 0.5f)},
        {"no stretch holds t: the last key", track_of({k0, k1, k2}, {0.2, 0.5, 0.6}), 0.1, k2},
    };
    for (const case_t& c : cases) {
        EffectCameraKey out = key_of(-100);
        EXPECT_EQ(&SampleTrack(c.track, out, c.t), &out);
        expect_key(out, c.expected, c.what);
    }
    EffectCameraKey untouched = key_of(-100);
    SampleTrack(SKeyTrack{}, untouched, 0.5);
    expect_key(untouched, key_of(-100), "an empty track leaves the key");
}

class CameraWorkTest : public d3d_app_test {
protected:
    void SetUp() override
    {
        d3d_app_test::SetUp();
        ResetCameraWork();
        effect_hooks() = {};
        effect::install_camera_work();
        // A view the camera work has not taken.
        GetEffectView().distance = -1;
    }
    void TearDown() override
    {
        ResetCameraWork();
        GetEffectCameraWork() = {};
        effect_hooks() = {};
        d3d_app_test::TearDown();
    }

    // Target (1, 2, 3), up (0, 1, 0), yaw, pitch and distance as given.
    static EffectCameraKey camera_key(float yaw, float pitch, float distance)
    {
        EffectCameraKey key;
        key.values = {1, 2, 3, 0, 0, 0, 0, 1, 0, yaw, pitch, 0, distance};
        return key;
    }
};

TEST_F(CameraWorkTest, a_held_work_sets_the_view_from_its_sampled_key)
{
    EffectCameraWork& work = GetEffectCameraWork();
    const float half_pi = 1.5707964f;
    work.track = track_of({camera_key(0, 0, 10), camera_key(half_pi, 0, 10)}, {0, 1});
    work.duration = 2.0;
    HoldCameraWork();

    effect_hooks().advance_camera_work(1.0);
    expect_key(work.current, camera_key(half_pi / 2, 0, 10), "half way");
    D3DApp* app = D3D_GetApp();
    // The eye 10 behind the target, turned a quarter of a half turn about y.
    const float yaw = half_pi / 2;
    EXPECT_NEAR(app->eye.x, 1 - 10 * std::sin(yaw), 1e-4f);
    EXPECT_NEAR(app->eye.y, 2, 1e-4f);
    EXPECT_NEAR(app->eye.z, 3 - 10 * std::cos(yaw), 1e-4f);
    EXPECT_EQ(app->look_at, D3DXVECTOR3(1, 2, 3));
    EXPECT_EQ(app->up, D3DXVECTOR3(0, 1, 0));
    EXPECT_NEAR(GetEffectView().distance, 10, 1e-4f) << "the effects' camera is taken again";
    EXPECT_NEAR(GetEffectView().yaw, yaw, 1e-4f);

    effect_hooks().advance_camera_work(1.5);
    expect_key(work.current, camera_key(half_pi, 0, 10), "the end");
    EXPECT_EQ(work.duration, 0.0) << "the work stops at its end";
}

TEST_F(CameraWorkTest, the_pitch_raises_the_eye_and_the_ease_shapes_the_time)
{
    EffectCameraWork& work = GetEffectCameraWork();
    const float pitch = 0.5f;
    work.track = track_of({camera_key(0, pitch, 4), camera_key(0, pitch, 8)}, {0, 1});
    work.duration = 1.0;
    work.ease = EaseSquare;
    HoldCameraWork();
    StepCameraWork(0.5);
    expect_key(work.current, camera_key(0, pitch, 4 + 4 * 0.25f), "eased");
    ApplyCameraWork();
    const float distance = 5;
    EXPECT_NEAR(D3D_GetApp()->eye.y, 2 + distance * std::sin(pitch), 1e-4f);
    EXPECT_NEAR(D3D_GetApp()->eye.z, 3 - distance * std::cos(pitch), 1e-4f);
}

TEST_F(CameraWorkTest, without_a_hold_or_keys_the_view_is_left_alone)
{
    EffectCameraWork& work = GetEffectCameraWork();
    D3D_SetCamera({5, 5, 5}, {0, 0, 0}, {0, 1, 0});
    work.track = track_of({camera_key(0, 0, 10)}, {0});
    work.current = camera_key(0, 0, 10);
    ApplyCameraWork();
    EXPECT_EQ(D3D_GetApp()->eye, D3DXVECTOR3(5, 5, 5)) << "hold count 0";

    work.track.clear();
    HoldCameraWork();
    ApplyCameraWork();
    EXPECT_EQ(D3D_GetApp()->eye, D3DXVECTOR3(5, 5, 5)) << "no keys";
    EXPECT_EQ(GetEffectView().distance, -1);
}

TEST_F(CameraWorkTest, the_last_release_empties_the_track_and_clearing_the_effects_resets_it)
{
    EffectCameraWork& work = GetEffectCameraWork();
    work.track = track_of({camera_key(0, 0, 1), camera_key(0, 0, 2)}, {0, 1}, 3.0);
    work.track.extra = {camera_key(0, 0, 3)};
    HoldCameraWork();
    HoldCameraWork();
    ReleaseCameraWork();
    EXPECT_EQ(work.track.keys.size(), 2u) << "one spell still holds it";
    ReleaseCameraWork();
    EXPECT_TRUE(work.track.keys.empty());
    EXPECT_TRUE(work.track.extra.empty());
    EXPECT_TRUE(work.track.times.empty());
    EXPECT_EQ(work.track.total, 0.0);
    ReleaseCameraWork();
    EXPECT_EQ(work.holds, 0) << "a release after the last leaves the count at 0";

    work.track = track_of({camera_key(0, 0, 1)}, {0});
    work.duration = 4.0;
    HoldCameraWork();
    ClearEffects();
    EXPECT_TRUE(work.track.keys.empty());
    EXPECT_EQ(work.duration, 0.0);
    EXPECT_EQ(work.holds, 0);
}

} // namespace
} // namespace orvane::test
