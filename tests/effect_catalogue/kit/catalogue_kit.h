#pragma once
// The test kit of the catalogue: each test starts from an empty registry, the effects' generator
// at a fixed state, a listener for the effects' sounds and the game's catalogue installed, starts an effect by request or by
// constructor, steps it through a schedule of frames on the null device and keeps after every
// frame a census of what the engine holds. An issue's classes get one parameterised test: a table
// of `catalogue_case_t`, each checked against its run.
#include "core/effect_request.h"
#include "effect/registry/effect.h"
#include "probe_particle.h"

class CEffectModel;

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace orvane::test {

// Frames of one step each; a paused schedule runs them with an engine update mask that leaves out
// the update classes 1 and 2; a drawn one draws every group after each update, as a pass that
// shows them all.
struct dt_schedule_t {
    std::string name;
    double dt = 0.0;
    int frames = 0;
    bool paused = false;
    bool drawn = false;
};

dt_schedule_t steady_frames(int frames, double dt = 1.0 / 60.0);
// Few frames of a long step each (a slow machine).
dt_schedule_t long_frames(int frames, double dt = 0.25);
dt_schedule_t zero_frames(int frames);
dt_schedule_t paused_frames(int frames, double dt = 1.0 / 60.0);
dt_schedule_t drawn_frames(int frames, double dt = 1.0 / 60.0);
// Frames of 1/32 s add up without rounding.
inline constexpr double exact_step = 1.0 / 32.0;

// What the engine holds after a frame.
struct effect_census_t {
    // Registered effects other than the particle batches, and the live count of each group.
    int effects = 0;
    std::array<std::int32_t, effect_group_count> group_live{};
    // Particles held by each group's batch.
    std::array<int, particle_group_count> particles{};
    int models = 0;
    int bolts = 0;
    int beams = 0;
    int thunder_balls = 0;
    int fades = 0;
    int lights = 0;
    // Whether the started effect is still in the registry (false for none).
    bool started_listed = false;

    int all_particles() const;
};

// One run: the census after each frame (the first after the start's own update), the sounds
// heard ("id", or "id after D at V" for a delay or another volume) and the started effect.
struct catalogue_run_t {
    std::vector<effect_census_t> frames;
    std::vector<std::string> sounds;
    // Null when the start answered none; only for comparing with the registry (it may be deleted).
    const CEffect* started = nullptr;
    bool answered_unregistered = false;

    const effect_census_t& last() const { return frames.back(); }
    // The last frame after which the started effect was still in the registry; -1 for none.
    int last_listed_frame() const;
};

// A start answers the effect it made (a request's answer, a constructed effect) or null.
using catalogue_start_t = std::function<CEffect*()>;

catalogue_start_t by_request(const SEffectRequest& request);
// A spawner that keeps no effect: runs it and answers none.
catalogue_start_t by_spawn(std::function<void()> spawn);
// The start with the sample's audit looking away: for a test of a file the sample has no.
catalogue_start_t unaudited(catalogue_start_t start);

struct catalogue_case_t {
    std::string name;
    catalogue_start_t start;
    dt_schedule_t schedule;
    std::function<void(const catalogue_run_t&)> check;
};

std::ostream& operator<<(std::ostream& out, const catalogue_case_t& item);

// The request of an id at the origin with scale 1, facing +1, everything else 0.
SEffectRequest plain_request(std::int32_t id);

class CatalogueKitTest : public ParticleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts, then runs the schedule. An effect answered unregistered is registered (mode 1) and
    // held as its holder would, and deleted when the test ends.
    catalogue_run_t run(const catalogue_start_t& start, const dt_schedule_t& schedule);
    // Runs more frames after a run, appending to its census.
    void run_more(catalogue_run_t& run, const dt_schedule_t& schedule);

private:
    CEffect* held = nullptr;
};

// An issue's cases: a fixture of its own derived from this one (so that its instantiation runs only
// its own test), `TEST_P(Fixture, Run) { run_case(); }` and
// `INSTANTIATE_TEST_SUITE_P(Catalogue, Fixture, testing::ValuesIn(cases()), case_name)`.
class CatalogueCaseTest : public CatalogueKitTest, public testing::WithParamInterface<catalogue_case_t> {
protected:
    void run_case()
    {
        const catalogue_case_t& item = GetParam();
        item.check(run(item.start, item.schedule));
    }
};

// The case's name as the test's name.
std::string case_name(const testing::TestParamInfo<catalogue_case_t>& info);

effect_census_t take_effect_census(const CEffect* started);

// The registered effects of a kind in slot order (the order they were made while nothing ended).
template <typename Effect>
std::vector<const Effect*> registered_of()
{
    std::vector<const Effect*> found;
    for (const CEffect* effect : EffectSlots)
        if (const auto* wanted = dynamic_cast<const Effect*>(effect))
            found.push_back(wanted);
    return found;
}

// Each coordinate within the tolerance.
inline void expect_near_point(const D3DXVECTOR3& got, const D3DXVECTOR3& want, float tolerance = 1e-5f)
{
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// The registered models in slot order (the order they were made while nothing ended).
std::vector<const CEffectModel*> registered_models();

} // namespace orvane::test
