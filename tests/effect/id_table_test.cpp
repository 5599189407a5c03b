// The numbered effects against their table: per id the catalogue calls in order with their
// values, the sounds with their delays and volumes, the engine's own parts it builds, and the
// effect it answers. The expected rows are written out here from the effect table, one by one.
#include "effect/factory/factory_sounds.h"
#include "effect/factory/play_effect.h"
#include "effect/lightning/thunder_ball.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"
#include "effect/toolkit/vertex_mgr.h"
#include "id_table_rows.h"
#include "probe_particle.h"
#include "recording_catalogue.h"

#include <bit>
#include <cmath>
#include <limits>
#include <cstdio>
#include <deque>
#include <functional>
#include <set>
#include <stdexcept>

namespace orvane::test {
namespace {

std::vector<std::string> heard;

std::int32_t record_sound(const std::string& id, std::int32_t volumePercent, double delaySeconds)
{
    char text[96];
    if (delaySeconds == 0 && volumePercent == 100)
        std::snprintf(text, sizeof text, "%s", id.c_str());
    else
        std::snprintf(text, sizeof text, "%s after %g at %d", id.c_str(), delaySeconds, volumePercent);
    heard.push_back(text);
    return 1;
}

// The engine's own parts left behind: particles by kind, draw group and colour, and the ray
// bursts and lightning balls with their values.
std::vector<std::string> engine_parts()
{
    std::vector<std::string> parts;
    char text[160];
    for (CVertexMgr* batch : VertexMgrTable) {
        if (!batch)
            continue;
        for (const CBillboard* particle : batch->particles) {
            if (!particle)
                continue;
            std::snprintf(text, sizeof text, "%s g%d 0x%08X %g s", dynamic_cast<const CPrimitive*>(particle) ? "primitive" : "billboard",
                          particle->group, particle->initial.colour, particle->lifetime);
            parts.push_back(text);
        }
    }
    for (const CEffect* effect : EffectSlots) {
        if (const auto* rays = dynamic_cast<const efEffect::CConcentrate*>(effect)) {
            std::snprintf(text, sizeof text, "rays %g %g 0x%08X g%d %g s every %g s", rays->length, rays->width,
                          rays->colour, rays->rayGroup, rays->lifetime, rays->interval);
            parts.push_back(text);
        } else if (const auto* ring = dynamic_cast<const CEffectModel*>(effect)) {
            std::snprintf(text, sizeof text, "ring model g%d", ring->group);
            parts.push_back(text);
        } else if (const auto* ball = dynamic_cast<const CThunderBall*>(effect)) {
            std::snprintf(text, sizeof text, "thunder ball %g %g %s %g s", ball->size, ball->widthFactor,
                          ball->blue ? "blue" : "white", ball->duration);
            parts.push_back(text);
        }
    }
    return parts;
}

// Every row of the table, in id blocks.
std::vector<row_t> rows()
{
    std::vector<row_t> all = rows_1_358();
    for (const auto* block : {&rows_359_479(), &rows_480_600(), &rows_601_716()})
        all.insert(all.end(), block->begin(), block->end());
    return all;
}


class IdTableTest : public ParticleTest {
protected:
    void SetUp() override
    {
        ParticleTest::SetUp();
        heard.clear();
        effect::install_effect_sound_player(&record_sound);
        // 101 and 105 stand below the camera's look-at point.
        look(D3DXVECTOR3(0, 0, -10), D3DXVECTOR3(2, 10, 4));
    }
    void TearDown() override
    {
        effect::install_effect_sound_player(nullptr);
        ParticleTest::TearDown();
    }

    static SEffectRequest standard_request(const row_t& row)
    {
        SEffectRequest request;
        request.id = row.id;
        request.position = D3DXVECTOR3(1, 2, 3);
        request.target = D3DXVECTOR3(5, 2, 7);
        request.scale = 3.0f;
        request.param1.f = 1.5f;
        row.adjust(request);
        return request;
    }
    static std::string name_of(const std::string& call) { return call.substr(0, call.find('(')); }
    // A request for the id at (1, 2, 3) of that scale, everything else zero.
    static SEffectRequest request_at(std::int32_t id, float scale)
    {
        return effect_request_at(id, D3DXVECTOR3(1, 2, 3), scale, nullptr);
    }

    recording_catalogue_t catalogue;
    probe_log_t probes;
};

TEST_F(IdTableTest, each_id_makes_its_calls_and_sounds_in_order_and_answers_its_effect)
{
    for (const row_t& row : rows()) {
        const SEffectRequest request = standard_request(row);
        // Once with every entry answering null: the handler goes on with its next call.
        catalogue.calls.clear();
        catalogue.answers.clear();
        heard.clear();
        EXPECT_EQ(PlayEffect(request), nullptr) << row.id;
        EXPECT_EQ(catalogue.calls, row.calls) << row.id;
        EXPECT_EQ(heard, row.sounds) << row.id;
        EXPECT_EQ(engine_parts(), row.parts) << row.id;
        reset_effect_engine();

        // Once with every entry it calls answering an effect of its own.
        std::deque<probe_effect> made;
        for (const std::string& call : row.calls) {
            const std::string name = name_of(call);
            if (!catalogue.answers.count(name))
                catalogue.answers[name] = &made.emplace_back(probes, name, 16, 0);
        }
        catalogue.calls.clear();
        heard.clear();
        CEffect* const answered = PlayEffect(request);
        EXPECT_EQ(catalogue.calls, row.calls) << row.id;
        EXPECT_EQ(heard, row.sounds) << row.id;
        EXPECT_EQ(answered, row.result ? catalogue.answers.at(row.result) : nullptr) << row.id;
        reset_effect_engine();
    }
}

TEST_F(IdTableTest, every_id_makes_a_call_or_an_engine_part)
{
    std::set<std::int32_t> making;
    for (const row_t& row : rows()) {
        if (!row.calls.empty() || !row.parts.empty())
            making.insert(row.id);
    }
    // 106, 108 and 109 are the table's holes; the ids that scatter at random have tests below.
    const std::set<std::int32_t> untabled = {84, 106, 108, 109, 249, 255, 436, 455, 464, 603, 656, 664, 671, 674, 686, 698};
    for (std::int32_t id = 1; id <= 716; ++id) {
        if (!untabled.count(id)) {
            EXPECT_TRUE(making.count(id)) << "no row making something for " << id;
        }
    }
}

// Notes the overlay switch at each combo it is asked for.
class overlay_catalogue_t : public recording_catalogue_t {
public:
    CEffect* CCombo(const D3DXVECTOR3& position, float size, std::uint32_t first, std::uint32_t second, float mode,
                    float group) override
    {
        overlay_seen.push_back(EffectOverlay);
        return recording_catalogue_t::CCombo(position, size, first, second, mode, group);
    }
    std::vector<bool> overlay_seen;
};

TEST_F(IdTableTest, the_overlay_combos_are_made_on_the_overlay_and_leave_the_switch_off)
{
    struct case_t {
        std::int32_t id;
        std::size_t combos;
    };
    for (const case_t& c : {case_t{10, 2}, case_t{178, 1}, case_t{179, 1}, case_t{331, 1}}) {
        for (const bool before : {false, true}) {
            overlay_catalogue_t overlay;
            EffectOverlay = before;
            PlayEffectAt(c.id, D3DXVECTOR3(0, 0, 0));
            EXPECT_EQ(overlay.overlay_seen, std::vector<bool>(c.combos, true)) << c.id << " " << before;
            EXPECT_FALSE(EffectOverlay) << c.id << " " << before;
        }
    }
}

// The hits of 154 as the catalogue is handed them: the request copies and their start times.
class hits_154_catalogue_t : public recording_catalogue_t {
public:
    CEffect* SpawnHitSparks_154(const SEffectRequest& request, double start_time) override
    {
        hits.push_back(request);
        starts.push_back(start_time);
        return recording_catalogue_t::SpawnHitSparks_154(request, start_time);
    }

    std::vector<SEffectRequest> hits;
    std::vector<double> starts;
};

TEST_F(IdTableTest, the_further_hits_of_154_scatter_around_the_position_each_later_with_its_own_sound)
{
    hits_154_catalogue_t hits;
    seed_effect_random();
    SEffectRequest request = request_at(154, 2.0f);
    request.param1.f = 3.9f;
    request.param2.f = 30.0f;
    request.variant = 4;
    EXPECT_EQ(PlayEffect(request), nullptr);
    ASSERT_EQ(hits.hits.size(), 3u);
    EXPECT_EQ(hits.starts, (std::vector<double>{0.0, 0.05, 0.1}));
    EXPECT_EQ(hits.hits[0].position, request.position);
    for (std::size_t n = 1; n <= 2; ++n) {
        const SEffectRequest& hit = hits.hits[n];
        EXPECT_LE(std::abs(hit.position.x - 1.0f), 2.0f) << n;
        EXPECT_LE(std::abs(hit.position.y - 2.0f), 1.0f) << n;
        EXPECT_EQ(hit.position.z, 3.0f) << n;
        // Everything else the hit shows by is the request's.
        EXPECT_EQ(hit.id, 154);
        EXPECT_EQ(hit.scale, 2.0f);
        EXPECT_EQ(hit.variant, 4);
        EXPECT_EQ(hit.param2.f, 30.0f);
        EXPECT_EQ(hit.direction, request.direction);
    }
    EXPECT_NE(hits.hits[1].position, hits.hits[2].position);
    EXPECT_EQ(heard, (strings{"sb024", "sb024 after 0.05 at 100", "sb024 after 0.1 at 100"}));
}

TEST_F(IdTableTest, counts_read_from_param1_stop_at_a_bound_however_large_the_request)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct case_t {
        std::int32_t id;
        float param1;
        std::size_t calls;
    };
    const case_t cases[] = {
        {154, 20, 20}, {154, 1e9f, 20}, {154, inf, 20}, {154, nan, 1},
        {216, 10, 50}, {217, 1e9f, 50}, {218, inf, 50}, {219, nan, 1},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " with " << c.param1);
        catalogue.calls.clear();
        SEffectRequest request = request_at(c.id, 1.0f);
        request.param1.f = c.param1;
        PlayEffect(request);
        EXPECT_EQ(catalogue.calls.size(), c.calls);
        reset_effect_engine();
    }
}

TEST_F(IdTableTest, the_ten_thrusts_of_249_come_a_tenth_of_a_second_apart_from_random_points_half_a_scale_away)
{
    seed_effect_random();
    SEffectRequest request = request_at(249, 4.0f);
    EXPECT_EQ(PlayEffect(request), nullptr);
    ASSERT_EQ(catalogue.calls.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        float x = 0, y = 0, z = 0, scale = 0, delay = 0, dx = 0, dy = 0, dz = 0;
        ASSERT_EQ(std::sscanf(catalogue.calls[i].c_str(), "SpawnHitThrust3_90((%f, %f, %f), %f, %f, (%f, %f, %f))", &x,
                              &y, &z, &scale, &delay, &dx, &dy, &dz),
                  8)
            << catalogue.calls[i];
        EXPECT_NEAR(std::hypot(x - 1.0f, y - 2.0f, z - 3.0f), 2.0f, 1e-4f) << i;
        EXPECT_EQ(scale, 4.0f);
        EXPECT_NEAR(delay, 0.1f * float(i), 1e-6f);
        EXPECT_EQ(D3DXVECTOR3(dx, dy, dz), D3DXVECTOR3(0, 0, 1)) << i;
    }
}

TEST_F(IdTableTest, the_eight_impacts_of_84_ring_its_spin_each_turned_by_its_own_draw_in_the_order_of_the_grid)
{
    seed_effect_random();
    EXPECT_EQ(PlayEffect(request_at(84, 3.0f)), nullptr);
    seed_effect_random();
    std::vector<std::string> expected{"CRotateHit((1, 2, 3), 0xC86464C8, 0.3, 3)"};
    constexpr float offsets[8][2] = {{5, 5}, {5, 0}, {5, -5}, {-5, 5}, {-5, 0}, {-5, -5}, {0, 5}, {0, -5}};
    for (const auto& offset : offsets) {
        const float turn = effect_turn * effect_unit();
        char call[96];
        std::snprintf(call, sizeof call, "SpawnFx_13((%g, 2.75, %g), 1.5, %g)", 1.0f + offset[0], 3.0f + offset[1], turn);
        expected.push_back(call);
    }
    EXPECT_EQ(catalogue.calls, expected);
    EXPECT_EQ(heard, (std::vector<std::string>{"ef810", "ef061", "ef014"}));
}

// Answers a smoke puff of its own for each call, to see the delays given to them.
class smoke_catalogue_t : public recording_catalogue_t {
public:
    CBillboard* SpawnSmokeCloud_255(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime, float size,
                                    float rise, float aspect) override
    {
        recording_catalogue_t::SpawnSmokeCloud_255(position, colour, lifetime, size, rise, aspect);
        return &puffs.emplace_back(SBillboardDesc(), lifetime, 5);
    }
    std::deque<CBillboard> puffs;
};

TEST_F(IdTableTest, the_smoke_ring_of_255_builds_up_over_a_second_inside_its_radius_before_the_sword_skill)
{
    smoke_catalogue_t smoke;
    seed_effect_random();
    SEffectRequest request = request_at(255, 2.0f);
    EXPECT_EQ(PlayEffect(request), nullptr);
    ASSERT_EQ(smoke.calls.size(), 102u);
    for (std::size_t i = 0; i < 100; ++i) {
        float lifetime = 0, x = 0, y = 0, z = 0, size = 0, rise = 0, aspect = 0;
        unsigned colour = 0;
        ASSERT_EQ(std::sscanf(smoke.calls[i].c_str(), "SpawnSmokeCloud_255((%f, %f, %f), 0x%X, %f, %f, %f, %f)", &x,
                              &y, &z, &colour, &lifetime, &size, &rise, &aspect),
                  8)
            << smoke.calls[i];
        // u = 0.8 s (0.4 + 0.1 r), the puff u / 3 large, at a distance from u / 2 to u.
        const float u = 3.0f * size;
        EXPECT_GE(u, 0.8f * 2.0f * 0.4f - 1e-4f) << i;
        EXPECT_LE(u, 0.8f * 2.0f * 0.5f + 1e-4f) << i;
        const float distance = std::hypot(x - 1.0f, z - 3.0f);
        EXPECT_GE(distance, u / 2 - 1e-4f) << i;
        EXPECT_LE(distance, u + 1e-4f) << i;
        EXPECT_EQ(y, 2.0f);
        EXPECT_EQ(lifetime, 0.4f);
        EXPECT_EQ(rise, 4.0f);
        EXPECT_EQ(colour, 0x64C83232u);
        EXPECT_EQ(aspect, 10);
        EXPECT_DOUBLE_EQ(smoke.puffs[i].age, -0.01 * double(i)) << i;
    }
    EXPECT_EQ(smoke.calls[100], "SpawnSparkBalls_255((1, 2, 3), 2, 0x00000000)");
    EXPECT_EQ(smoke.calls[101], "SpawnSwordSkill05((1, 2, 3), 2)");
    EXPECT_EQ(heard, strings{"ef077"});
}

TEST_F(IdTableTest, the_spear_of_436_hangs_behind_the_thrower_at_a_random_height_before_it_is_hurled)
{
    seed_effect_random();
    SEffectRequest request;
    request.id = 436;
    request.position = D3DXVECTOR3(1, 2, 3);
    request.target = D3DXVECTOR3(4, 9, 7);
    request.scale = 3.0f;
    std::set<float> heights;
    for (int run = 0; run < 3; ++run) {
        catalogue.calls.clear();
        heard.clear();
        EXPECT_EQ(PlayEffect(request), nullptr);
        ASSERT_EQ(catalogue.calls.size(), 1u);
        float x = 0, y = 0, z = 0;
        ASSERT_EQ(std::sscanf(catalogue.calls[0].c_str(), "CFireSpear(\"spear_p\", (1, 2, 3), (%f, %f, %f), (4, 9, 7), 5, 0, "
                                                          "3, 0.5, 0.5, 0.25, -1)",
                              &x, &y, &z),
                  3)
            << catalogue.calls[0];
        // 5.75 units back along the flat throw (3, 0, 4) / 5, 4.5 to 6.5 up.
        EXPECT_NEAR(x, 1.0f - 5.75f * 0.6f, 1e-4f);
        EXPECT_NEAR(z, 3.0f - 5.75f * 0.8f, 1e-4f);
        EXPECT_GE(y, 6.5f);
        EXPECT_LE(y, 8.5f);
        heights.insert(y);
        EXPECT_EQ(heard, (strings{"ef075b", "ef109b"}));
    }
    EXPECT_GT(heights.size(), 1u) << "the height is drawn anew each time";
}

TEST_F(IdTableTest, the_five_hits_of_455_come_a_scale_away_in_random_directions_0_07_s_apart)
{
    seed_effect_random();
    SEffectRequest request = request_at(455, 2.0f);
    EXPECT_EQ(PlayEffect(request), nullptr);
    ASSERT_EQ(catalogue.calls.size(), 15u);
    for (std::size_t i = 0; i < 5; ++i) {
        float x = 0, y = 0, z = 0, angle = 0, delay = 0;
        ASSERT_EQ(std::sscanf(catalogue.calls[3 * i].c_str(),
                              "SpawnImpactBurst((%f, %f, %f), 0xA0C85032, 2, %f, 0xDCC85032, 1.2, true, %f)", &x, &y, &z,
                              &angle, &delay),
                  5)
            << catalogue.calls[3 * i];
        EXPECT_NEAR(std::hypot(x - 1.0f, y - 2.0f, z - 3.0f), i == 0 ? 0.0f : 2.0f, 1e-4f) << i;
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 6.2832f);
        EXPECT_NEAR(delay, 0.07f * float(i), 1e-6f);
        char point[64];
        std::snprintf(point, sizeof point, "(%g, %g, %g)", x, y, z);
        char time[16];
        std::snprintf(time, sizeof time, "%g", 0.07 * double(i));
        EXPECT_EQ(catalogue.calls[3 * i + 1],
                  std::string("SpawnBallPrimitives(") + point + ", 0x8CC86432, 0.15, 2.2, 8, 0.6, " + time + ")");
        EXPECT_EQ(catalogue.calls[3 * i + 2], std::string("SpawnCircleFlash(") + point + ", 0xDCC85032, 2, 1, 1, " + time + ")");
    }
    EXPECT_EQ(heard, (strings{"sb020", "sb020 after 0.07 at 100", "sb020 after 0.14 at 100", "sb020 after 0.21 at 100",
                              "sb020 after 0.28 at 100"}));
}

TEST_F(IdTableTest, the_swirls_of_464_come_in_seven_passes_of_four_with_random_lifetimes_and_sizes)
{
    seed_effect_random();
    SEffectRequest request = request_at(464, 2.0f);
    EXPECT_EQ(PlayEffect(request), nullptr);
    ASSERT_EQ(catalogue.calls.size(), 30u);
    EXPECT_EQ(catalogue.calls[0], "SpawnFx_83((1, 2, 3), 2, 0xC8643296, 5)");
    EXPECT_EQ(catalogue.calls[1], "SpawnFx_83((1, 2, 3), 2, 0xC8000000, 2)");
    for (std::size_t pass = 0; pass < 7; ++pass) {
        float lifetimes[4], starts[4], ends[4], groups[4];
        unsigned colours[4];
        for (std::size_t k = 0; k < 4; ++k) {
            const std::string& call = catalogue.calls[2 + 4 * pass + k];
            ASSERT_EQ(std::sscanf(call.c_str(), "SpawnWindSwirl((1, 2, 3), 0x%X, %f, %f, %f, %f)", &colours[k], &lifetimes[k],
                                  &starts[k], &ends[k], &groups[k]),
                      5)
                << call;
        }
        EXPECT_EQ(std::vector<unsigned>(colours, colours + 4),
                  (std::vector<unsigned>{0x50643296, 0x50643296, 0x50000000, 0x50000000}));
        EXPECT_EQ(std::vector<float>(groups, groups + 4), (std::vector<float>{5, 5, 2, 2}));
        const float reach = ends[0];
        EXPECT_GE(reach, 1.6f * 2.0f * 0.8f - 1e-4f);
        EXPECT_LE(reach, 1.6f * 2.0f * 1.2f + 1e-4f);
        EXPECT_NEAR(starts[0], 0.4f * reach, 1e-4f);
        EXPECT_NEAR(starts[1], 0.2f * reach, 1e-4f);
        EXPECT_NEAR(ends[1], 0.7f * reach, 1e-4f);
        for (std::size_t k = 1; k < 4; ++k)
            EXPECT_EQ(lifetimes[k], lifetimes[0]);
        EXPECT_GE(lifetimes[0], 0.7f);
        EXPECT_LT(lifetimes[0], 0.9f);
    }
    EXPECT_EQ(heard, (strings{"ef212", "ef213"}));
}

// Answers effects of its own for the pieces started late, to see their start times.
class late_catalogue_t : public recording_catalogue_t {
public:
    CBillboard* SpawnWindSwirl(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime, float start_size,
                               float end_size, float group) override
    {
        recording_catalogue_t::SpawnWindSwirl(position, colour, lifetime, start_size, end_size, group);
        return &swirls.emplace_back(SBillboardDesc(), lifetime, 5);
    }
    CEffect* CRotateHit(const D3DXVECTOR3& position, std::uint32_t colour, double duration, float size) override
    {
        recording_catalogue_t::CRotateHit(position, colour, duration, size);
        return &made.emplace_back(log, "rotate hit", 16, 0);
    }
    probe_log_t log;
    std::deque<probe_effect> made;
    std::deque<CBillboard> swirls;
};

TEST_F(IdTableTest, the_pieces_started_late_wait_their_delay)
{
    late_catalogue_t late;
    seed_effect_random();
    PlayEffectAt(464, D3DXVECTOR3(0, 0, 0));
    ASSERT_EQ(late.swirls.size(), 28u);
    for (std::size_t i = 0; i < 28; ++i)
        EXPECT_DOUBLE_EQ(late.swirls[i].age, -0.1 * double(i / 4)) << i;
    for (const std::int32_t id : {456, 457}) {
        PlayEffectAt(id, D3DXVECTOR3(0, 0, 0));
        ASSERT_EQ(late.made.size(), 1u);
        EXPECT_DOUBLE_EQ(late.made.back().time, -0.2) << id;
        late.made.clear();
    }
}

// Notes the overlay switch at every object 657 and 658 build.
class overlay_seen_catalogue_t : public recording_catalogue_t {
public:
    CEffect* CCutIn(std::int32_t picture, std::int32_t letter, std::int32_t second, float opacity,
                    const D3DXVECTOR3& position, const D3DXVECTOR2& scale, bool mirrored, bool sound) override
    {
        seen.push_back(std::string("CCutIn ") + (EffectOverlay ? "on" : "off"));
        return recording_catalogue_t::CCutIn(picture, letter, second, opacity, position, scale, mirrored, sound);
    }
    CEffect* CCombo(const D3DXVECTOR3& position, float size, std::uint32_t first, std::uint32_t second, float mode,
                    float group) override
    {
        seen.push_back(std::string("CCombo ") + (EffectOverlay ? "on" : "off"));
        return recording_catalogue_t::CCombo(position, size, first, second, mode, group);
    }
    CEffect* CUpper(const D3DXVECTOR3& position, std::uint32_t colour, float height, bool sounds, std::int32_t group,
                    float scale) override
    {
        seen.push_back(std::string("CUpper ") + (EffectOverlay ? "on" : "off"));
        return recording_catalogue_t::CUpper(position, colour, height, sounds, group, scale);
    }
    CEffect* CEffectEnchant(const D3DXVECTOR3& position, std::uint32_t colour, float scale) override
    {
        seen.push_back(std::string("CEffectEnchant ") + (EffectOverlay ? "on" : "off"));
        return recording_catalogue_t::CEffectEnchant(position, colour, scale);
    }
    strings seen;
};

TEST_F(IdTableTest, the_cut_in_of_657_and_the_combo_of_658_are_made_on_the_overlay_and_658s_enchant_after_it)
{
    for (const bool before : {false, true}) {
        overlay_seen_catalogue_t overlay;
        EffectOverlay = before;
        PlayEffectAt(657, D3DXVECTOR3(0, 0, 0));
        EXPECT_EQ(overlay.seen, strings{"CCutIn on"}) << before;
        EXPECT_FALSE(EffectOverlay) << before;
        overlay.seen.clear();
        EffectOverlay = before;
        PlayEffectAt(658, D3DXVECTOR3(0, 0, 0));
        EXPECT_EQ(overlay.seen, (strings{"CCombo on", "CUpper on", "CEffectEnchant off"})) << before;
        EXPECT_FALSE(EffectOverlay) << before;
    }
}

// The charm answers the time its flight takes, a different one for each charm.
class charm_catalogue_t : public recording_catalogue_t {
public:
    double SpawnFuda_645(const D3DXVECTOR3& position, float scale, std::int32_t kind, bool flag, double delay) override
    {
        recording_catalogue_t::SpawnFuda_645(position, scale, kind, flag, delay);
        return 0.7 + 0.1 * double(calls.size() - 1);
    }
};

TEST_F(IdTableTest, the_charms_sound_after_the_time_the_first_charm_takes)
{
    charm_catalogue_t charms;
    SEffectRequest request;
    request.id = 647;
    request.param1.f = 1.0f;
    PlayEffect(request);
    EXPECT_EQ(charms.calls.size(), 3u);
    EXPECT_EQ(heard, (strings{"ef037", "ef906 after 0.7 at 90", "ef014 after 0.7 at 100"}));
    heard.clear();
    charms.calls.clear();
    request.id = 645;
    request.param1.f = 0.0f;
    PlayEffect(request);
    EXPECT_EQ(heard, (strings{"ef037", "se023 after 0.7 at 100"}));
}

// The bolts of 664 with their start times.
class bolt_catalogue_t : public recording_catalogue_t {
public:
    CEffect* CThunderVolt(const D3DXVECTOR3& anchor, bool blue, double delay, double start_time, float scale) override
    {
        recording_catalogue_t::CThunderVolt(anchor, blue, delay, start_time, scale);
        if (throw_at && calls.size() == throw_at)
            throw std::runtime_error("bolt");
        return &bolts.emplace_back(log, "bolt", 16, 0);
    }
    probe_log_t log;
    std::deque<probe_effect> bolts;
    std::size_t throw_at = 0;
};

TEST_F(IdTableTest, the_bolts_of_664_fall_in_the_same_pattern_every_time_and_leave_the_effects_generator_as_it_was)
{
    SEffectRequest request = request_at(664, 3.0f);
    request.param1.f = 0.5f;
    seed_effect_random();
    const Xorshift::xorshift128_t before = effect_random();
    strings first_calls;
    for (int run = 0; run < 2; ++run) {
        bolt_catalogue_t bolts;
        heard.clear();
        EXPECT_EQ(PlayEffect(request), nullptr);
        ASSERT_EQ(bolts.calls.size(), 16u);
        ASSERT_EQ(heard.size(), 33u);
        for (std::size_t i = 0; i < 16; ++i) {
            float x = 0, y = 0, z = 0;
            ASSERT_EQ(std::sscanf(bolts.calls[i].c_str(), "CThunderVolt((%f, %f, %f), false, 0.5, 0, 2)", &x, &y, &z), 3)
                << bolts.calls[i];
            EXPECT_LE(std::hypot(x - 1.0f, z - 3.0f), 15.0f + 1e-4f) << i;
            EXPECT_EQ(y, 2.0f);
            const double late = -bolts.bolts[i].time;
            EXPECT_GE(late, 0.0) << i;
            EXPECT_LT(late, 1.2) << i;
            char sound[64];
            std::snprintf(sound, sizeof sound, "ef933 after %g at 100", 0.5 + late);
            EXPECT_EQ(heard[2 * i], sound);
            std::snprintf(sound, sizeof sound, "ef931 after %g at 100", 0.5 + late);
            EXPECT_EQ(heard[2 * i + 1], sound);
        }
        EXPECT_EQ(heard.back(), "ef930 after 0.5 at 100");
        if (run == 0)
            first_calls = bolts.calls;
        else
            EXPECT_EQ(bolts.calls, first_calls) << "the same pattern again";
        const Xorshift::xorshift128_t after = effect_random();
        EXPECT_TRUE(after.x == before.x && after.y == before.y && after.z == before.z && after.w == before.w)
            << "the generator is put back";
    }
    // Also when a bolt fails half-way.
    bolt_catalogue_t failing;
    failing.throw_at = 5;
    EXPECT_THROW(PlayEffect(request), std::runtime_error);
    const Xorshift::xorshift128_t after = effect_random();
    EXPECT_TRUE(after.x == before.x && after.y == before.y && after.z == before.z && after.w == before.w);
}

TEST_F(IdTableTest, the_note_of_603_is_the_picture_asked_for_or_a_random_one_of_the_first_twelve_in_front_of_the_position)
{
    seed_effect_random();
    for (const float asked : {5.0f, -1.0f, -1.0f, -1.0f}) {
        catalogue.calls.clear();
        SEffectRequest request = request_at(603, 2.0f);
        request.param1.f = asked;
        EXPECT_EQ(PlayEffect(request), nullptr);
        ASSERT_EQ(catalogue.calls.size(), 1u);
        float x = 0, y = 0, z = 0;
        int picture = -1;
        ASSERT_EQ(std::sscanf(catalogue.calls[0].c_str(), "SpawnMusicNotes_603((%f, %f, %f), %d, 2)", &x, &y, &z, &picture), 4)
            << catalogue.calls[0];
        if (asked >= 0) {
            EXPECT_EQ(picture, 5);
        } else {
            EXPECT_GE(picture, 0);
            EXPECT_LT(picture, 12);
        }
        EXPECT_LE(z, 3.0f) << "never behind the position";
        EXPECT_LE(std::hypot(x - 1.0f, z - 3.0f), 1.1f * 4.0f + 1e-4f);
        EXPECT_GE(y, 4.0f);
        EXPECT_LE(y, 6.0f);
    }
}

// The random picture is the effects' generator's whole number in [0, 2^31 - 1] mod 12, drawn after
// the note's angle, distance and height.
TEST_F(IdTableTest, the_random_picture_of_603_follows_the_notes_three_draws)
{
    seed_effect_random();
    for (int round = 0; round < 20; ++round) {
        const Xorshift::xorshift128_t before = effect_random();
        catalogue.calls.clear();
        SEffectRequest request = request_at(603, 2.0f);
        request.param1.f = -3.0f;
        PlayEffect(request);
        ASSERT_EQ(catalogue.calls.size(), 1u);
        int picture = -1;
        ASSERT_EQ(std::sscanf(catalogue.calls[0].c_str(), "SpawnMusicNotes_603((%*f, %*f, %*f), %d, 2)", &picture), 1);
        const Xorshift::xorshift128_t after = effect_random();
        effect_random() = before;
        for (int draw = 0; draw < 3; ++draw)
            effect_unit();
        EXPECT_EQ(std::uint32_t(picture), effect_nonnegative() % 12);
        const Xorshift::xorshift128_t replayed = effect_random();
        EXPECT_TRUE(after.x == replayed.x && after.y == replayed.y && after.z == replayed.z && after.w == replayed.w);
    }
}

TEST_F(IdTableTest, the_scattered_pieces_of_656_671_674_and_686_lie_within_their_reach)
{
    seed_effect_random();
    auto point_of = [](const std::string& call, const char* format) {
        float x = 0, y = 0, z = 0;
        EXPECT_EQ(std::sscanf(call.c_str(), format, &x, &y, &z), 3) << call;
        return D3DXVECTOR3(x, y, z);
    };
    const D3DXVECTOR3 centre(1, 2, 3);

    PlayEffectAtScaled(656, centre, 2.0f, nullptr);
    ASSERT_EQ(catalogue.calls.size(), 25u);
    float farthest = 0;
    for (std::size_t i = 0; i < 24; ++i) {
        const D3DXVECTOR3 p = point_of(catalogue.calls[i], "SpawnFx_654((%f, %f, %f), 4, 0)");
        const float reach = std::hypot(p.x - 1.0f, p.z - 3.0f);
        EXPECT_LE(reach, 36.0f + 1e-4f) << i;
        EXPECT_EQ(p.y, 2.0f);
        farthest = std::max(farthest, reach);
    }
    // The sets spread over the whole disc of radius 18 x scale, not a small one in its middle.
    EXPECT_GT(farthest, 18.0f);
    EXPECT_EQ(catalogue.calls[24], "CGlaciation((1, 2, 3), 1.3, 1, 2.6)");

    catalogue.calls.clear();
    heard.clear();
    PlayEffectAtScaled(671, centre, 2.0f, nullptr);
    ASSERT_EQ(catalogue.calls.size(), 23u);
    D3DXVECTOR3 last_step(0, 0, 0);
    for (std::size_t i = 0; i < 20; ++i) {
        float x = 0, y = 0, z = 0, size = 0, start = 0;
        ASSERT_EQ(std::sscanf(catalogue.calls[i].c_str(), "SpawnExplosionSprites((%f, %f, %f), false, 0.7, %f, %f)", &x, &y,
                              &z, &size, &start),
                  5)
            << catalogue.calls[i];
        // One row along one direction, 0.04 S apart.
        EXPECT_NEAR(std::hypot(x - 1.0f, y - 2.0f, z - 3.0f), 0.08f * float(i), 1e-4f) << i;
        const D3DXVECTOR3 step = (D3DXVECTOR3(x, y, z) - centre) / std::max(1.0f, float(i));
        if (i > 1) {
            EXPECT_NEAR(step.x, last_step.x, 1e-4f) << i;
            EXPECT_NEAR(step.y, last_step.y, 1e-4f) << i;
            EXPECT_NEAR(step.z, last_step.z, 1e-4f) << i;
        }
        last_step = step;
        EXPECT_GE(size, 0.4f - 1e-6f);
        EXPECT_LT(size, 0.8f);
        EXPECT_NEAR(start, -0.006f * float(i), 1e-6f);
    }
    for (std::size_t i = 20; i < 23; ++i)
        EXPECT_EQ(catalogue.calls[i], "CExplode((1, 2, 3), 2, true, 0x8CC85032, 1, false, 0.7, 0.6, 0)");
    EXPECT_EQ(heard, (strings{"ef073", "ef060", "ef061"}));

    catalogue.calls.clear();
    SEffectRequest request;
    request.id = 674;
    request.position = centre;
    request.scale = 2.0f;
    request.param1.f = 3.0f;
    PlayEffect(request);
    ASSERT_EQ(catalogue.calls.size(), 8u);
    EXPECT_EQ(catalogue.calls[0], "SpawnBallPrimitiveRing((1, 2, 3), 0x64C86432, 2, 3)");
    EXPECT_EQ(catalogue.calls[1], "SpawnBallPrimitiveRing((1, 2, 3), 0x64969632, 2, 3)");
    for (std::size_t i = 0; i < 6; ++i) {
        float angle = 0, x = 0, y = 0, z = 0;
        unsigned colour = 0;
        ASSERT_EQ(std::sscanf(catalogue.calls[2 + i].c_str(), "SpawnFx_674(%f, (%f, %f, %f), 1.5, 0x%X, 0, 5, 1)", &angle,
                              &x, &y, &z, &colour),
                  5)
            << catalogue.calls[2 + i];
        EXPECT_NEAR(x, 1.0f + 2.0f * std::cos(angle), 1e-4f);
        EXPECT_NEAR(z, 3.0f + 2.0f * std::sin(angle), 1e-4f);
        EXPECT_EQ(colour, i % 2 ? 0x64969632u : 0x64C86432u);
    }

    struct variant_t {
        std::int32_t variant;
        unsigned colour;
        int group;
    };
    for (const variant_t v : {variant_t{0, 0x32FFFFFF, 5}, variant_t{2, 0x503232C8, 5}, variant_t{9, 0x32FFFFFF, 5},
                              variant_t{12, 0x3C000000, 2}}) {
        catalogue.calls.clear();
        request.id = 686;
        request.variant = v.variant;
        PlayEffect(request);
        ASSERT_EQ(catalogue.calls.size(), 10u);
        for (const std::string& call : catalogue.calls) {
            float angle = 0, x = 0, y = 0, z = 0;
            unsigned colour = 0;
            int group = 0;
            ASSERT_EQ(std::sscanf(call.c_str(), "SpawnFx_674(%f, (%f, %f, %f), 3, 0x%X, 0, %d, 1)", &angle, &x, &y, &z,
                                  &colour, &group),
                      6)
                << call;
            EXPECT_NEAR(std::hypot(x - 1.0f, z - 3.0f), 2.0f, 1e-4f);
            EXPECT_EQ(colour, v.colour) << v.variant;
            EXPECT_EQ(group, v.group) << v.variant;
        }
    }
}

TEST_F(IdTableTest, the_barrier_of_698_is_handed_back_holding_sixty_pieces_of_its_field)
{
    for (const bool answered : {false, true}) {
        probe_effect barrier(probes, "barrier", 16, 0);
        catalogue.calls.clear();
        catalogue.answers.clear();
        if (answered)
            catalogue.answers["CMagicBarrierInPlace"] = &barrier;
        EXPECT_EQ(PlayEffectAt(698, D3DXVECTOR3(1, 2, 3)), answered ? &barrier : nullptr);
        ASSERT_EQ(catalogue.calls.size(), 61u);
        EXPECT_EQ(catalogue.calls[0], "CMagicBarrierInPlace((1, 2, 3), 1, 0xC8C85032, 255, 5)");
        for (std::size_t n = 0; n < 60; ++n) {
            char call[64];
            std::snprintf(call, sizeof call, "SpawnBarrierField_698(%s, %g)", answered ? "effect" : "null", 0.3 * double(n));
            EXPECT_EQ(catalogue.calls[1 + n], call);
        }
        EXPECT_FALSE(barrier.flags & effect_registered);
    }
}

TEST_F(IdTableTest, the_ground_fires_are_run_ahead_before_they_are_handed_back)
{
    struct case_t {
        std::int32_t id;
        std::size_t steps;
        float first_left, last_left;
    };
    for (const case_t& c : {case_t{282, 36, 0.6f, 0.6f - 35.0f / 60.0f}, case_t{283, 180, 3.0f, 3.0f - 179.0f / 60.0f}}) {
        probe_effect fire(probes, "fire", 16, 0);
        std::vector<float> left;
        std::vector<double> times;
        fire.on_update = [&] {
            left.push_back(std::bit_cast<float>(fire.reserved[1]));
            times.push_back(fire.time);
        };
        catalogue.answers["CGroundFire"] = &fire;
        EXPECT_EQ(PlayEffectAt(c.id, D3DXVECTOR3(0, 0, 0)), &fire) << c.id;
        ASSERT_EQ(fire.updates.size(), c.steps) << c.id;
        EXPECT_DOUBLE_EQ(fire.updates.front(), 1.0 / 60.0);
        EXPECT_FLOAT_EQ(left.front(), c.first_left) << c.id;
        EXPECT_NEAR(left.back(), c.last_left, 1e-6f) << c.id;
        EXPECT_NEAR(times.front(), 1.0 / 60.0, 1e-12);
        EXPECT_NEAR(fire.time, double(c.steps) / 60.0, 1e-9) << c.id;
        EXPECT_EQ(fire.reserved[1], 0) << "the word is cleared after the run";
        EXPECT_FALSE(fire.flags & effect_registered) << "handed back unregistered";
        catalogue.answers.clear();
    }
}

} // namespace
} // namespace orvane::test

