// Effect rows: the row's fields at their file offsets (the four times unaligned), a damaged file,
// the phase times growing with the distance, the pairs' ends, the parameters the flags choose,
// the order and the muting of a row's plays, and the flying item.
#include "interface/actors/actor_fixture.h"
#include "interface/actors/actor_rows_fixture.h"
#include "interface/actors/recording_effect_port.h"

#include "battle/stratum/grid_world.h"
#include "core/layer3d_ports.h"
#include "foundation/log/log.h"
#include "interface/actors/effects/effect_pairs.h"
#include "interface/actors/effects/effect_rows.h"
#include "interface/commands/effects/effect_row_play.h"
#include "interface/commands/effects/fly_appearance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr float quarter = std::numbers::pi_v<float> / 2.0f;

struct effect_row_source_t {
    std::int32_t id = 1;
    std::int32_t effect = 7;
    std::uint32_t flags = 0;
    float scale = 1.0f, z_offset = 0.0f;
    float near_angle = 0.0f, near_distance = 0.0f, near_height = 0.0f;
    float far_angle = 0.0f, far_distance = 0.0f, far_height = 0.0f;
    float param1 = 0.0f, param2 = 0.0f;
    double times[4] = {0.0, 0.0, 0.0, 0.0};
};

// One 92-byte row written field by field at the offsets of the file format.
std::vector<std::uint8_t> effect_row_bytes(const effect_row_source_t& source)
{
    std::vector<std::uint8_t> row(92, 0xEE);
    const auto put = [&](std::size_t at, const void* value, std::size_t size) { std::memcpy(row.data() + at, value, size); };
    put(0x00, &source.id, 4);
    put(0x04, &source.effect, 4);
    put(0x08, &source.flags, 4);
    put(0x0C, &source.scale, 4);
    put(0x10, &source.z_offset, 4);
    put(0x14, &source.near_angle, 4);
    put(0x18, &source.near_distance, 4);
    put(0x1C, &source.near_height, 4);
    put(0x24, &source.far_angle, 4);
    put(0x28, &source.far_distance, 4);
    put(0x2C, &source.far_height, 4);
    put(0x34, &source.param1, 4);
    put(0x38, &source.param2, 4);
    put(0x3C, source.times, 32);
    return row;
}

Interface::effectinf_t effect_row(const effect_row_source_t& source)
{
    Interface::effectinf_t row;
    const std::vector<std::uint8_t> bytes = effect_row_bytes(source);
    std::memcpy(&row, bytes.data(), sizeof row);
    return row;
}

TEST(EffectRows, FieldsLieWhereTheFileFormatPutsThemTheTimesUnaligned)
{
    const effect_row_source_t source{.id = 12, .effect = 65537, .flags = 0x80041, .scale = 1.5f, .z_offset = -0.25f,
                                     .near_angle = 0.5f, .near_distance = 0.75f, .near_height = 0.2f,
                                     .far_angle = -0.5f, .far_distance = 1.25f, .far_height = 0.4f,
                                     .param1 = 0.6f, .param2 = 2.0f, .times = {0.1, 0.2, 0.3, 0.4}};
    const Interface::effectinf_t row = effect_row(source);
    EXPECT_EQ(row.id, 12);
    EXPECT_EQ(row.effect, 65537);
    EXPECT_EQ(row.flags, 0x80041u);
    EXPECT_EQ(row.scale, 1.5f);
    EXPECT_EQ(row.z_offset, -0.25f);
    EXPECT_EQ(row.near_angle, 0.5f);
    EXPECT_EQ(row.near_distance, 0.75f);
    EXPECT_EQ(row.near_height, 0.2f);
    EXPECT_EQ(row.far_angle, -0.5f);
    EXPECT_EQ(row.far_distance, 1.25f);
    EXPECT_EQ(row.far_height, 0.4f);
    EXPECT_EQ(row.param1, 0.6f);
    EXPECT_EQ(row.param2, 2.0f);
    for (std::size_t index = 0; index < 4; ++index) {
        const double time = row.times[index]; // read by value: the packed doubles are not aligned
        EXPECT_EQ(time, source.times[index]) << index;
    }
}

// "btEffect" with these rows, read afresh on the next lookup.
class effect_rows_file : public table_rows_file<Interface::effect_rows_table_t> {
public:
    explicit effect_rows_file(const std::vector<effect_row_source_t>& rows)
        : table_rows_file(Interface::effect_rows(), "btEffect", 92, joined_rows(rows, effect_row_bytes))
    {
    }
};

// The table is looked up by id whatever the file's order; without the distance flag a row's times
// are its own, with it the travel time per cell times the cells from the source box's centre to
// the point is the first time and is added to the three phase times.
TEST(EffectRowsFile, RowsAreFoundByIdAndTheDistanceFlagStretchesThePhases)
{
    const effect_rows_file file({{.id = 30, .flags = 0, .times = {0.5, 1.0, 2.0, 3.0}},
                                 {.id = 10, .flags = Interface::effectinf_t::distance_times_flag,
                                  .times = {0.25, 1.0, 2.0, 3.0}}});
    ASSERT_NE(Interface::find_effectinf(10), nullptr);
    ASSERT_NE(Interface::find_effectinf(30), nullptr);
    EXPECT_EQ(Interface::find_effectinf(20), nullptr);

    const stratum::cell_box source{2, 3, 3, 4};           // the one cell (2, 3)
    const stratum::grid_point five_cells_off{5.0f, 7.0f}; // 3 across and 4 along: 5 cells
    const std::array<double, 4> plain = Interface::effect_row_timing(30, source, five_cells_off);
    EXPECT_EQ(plain, (std::array<double, 4>{0.5, 1.0, 2.0, 3.0}));
    const std::array<double, 4> stretched = Interface::effect_row_timing(10, source, five_cells_off);
    const double travel = 0.25 * 5;
    const std::array<double, 4> expected{travel, 1.0 + travel, 2.0 + travel, 3.0 + travel};
    for (std::size_t index = 0; index < 4; ++index)
        EXPECT_NEAR(stretched[index], expected[index], 1e-5) << index;
    EXPECT_EQ(Interface::effect_row_timing(20, source, five_cells_off), (std::array<double, 4>{})) << "no row";
}

// A file whose last row is cut short is refused whole, with one log line naming it: no row of a
// damaged table is played.
TEST(EffectRowsFile, ATruncatedFileGivesNoRowsAndOneLineNamingIt)
{
    log_start();
    std::vector<std::uint8_t> image =
        write_fld_table(92, joined_rows(std::vector<effect_row_source_t>{{.id = 1}, {.id = 2}}, effect_row_bytes));
    image.resize(image.size() - 40);
    const std::uint32_t cut_size = std::uint32_t(image.size());
    std::memcpy(image.data() + 4, &cut_size, 4); // the header's size matches; its row count does not
    const fld_check_t check = Interface::check_effect_rows(image, "btEffect");
    EXPECT_EQ(check.first_row, nullptr);
    EXPECT_EQ(check.count, 0u);
    const std::string text = read_file_bytes(log_file_path());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("btEffect"), std::string::npos) << text;

    data_folder_file damaged("btEffect", std::string(image.begin(), image.end()));
    Interface::effect_rows().unload();
    EXPECT_EQ(Interface::find_effectinf(1), nullptr);
    EXPECT_TRUE(Interface::effect_rows().rows().empty());
    Interface::effect_rows().unload();
}

// The first rule of flags 10, 17, 9 and 3 sets the first parameter, whatever else is set.
TEST(EffectRows, TheFirstParameterFollowsTheFirstRuleThatApplies)
{
    using row_t = Interface::effectinf_t;
    const std::int32_t player = 27;
    const double travel = 0.75;
    const std::uint32_t rules[] = {row_t::zero_param_flag, row_t::player_id_flag, row_t::player_param_flag,
                                   row_t::travel_param_flag};
    for (std::uint32_t set = 0; set < 16; ++set)
        for (const bool tens : {false, true}) {
            std::uint32_t flags = tens ? row_t::tens_flag : 0;
            for (std::size_t bit = 0; bit < 4; ++bit)
                if (set & (1u << bit))
                    flags |= rules[bit];
            float want = 4.5f;
            if (flags & row_t::zero_param_flag)
                want = 0.0f;
            else if (flags & row_t::player_id_flag)
                want = float(player);
            else if (flags & row_t::player_param_flag)
                want = tens ? 20.0f : float(player);
            else if (flags & row_t::travel_param_flag)
                want = float(travel);
            SCOPED_TRACE(testing::Message() << std::hex << flags);
            const row_t row = effect_row({.flags = flags, .param1 = 4.5f});
            EXPECT_EQ(Interface::effect_row_param1(row, travel, player).f, want);
            const row_t integer = effect_row({.flags = flags | row_t::int_param1_flag, .param1 = 4.5f});
            EXPECT_EQ(Interface::effect_row_param1(integer, travel, player).i, std::int32_t(want));
        }
}

TEST(EffectRows, TheSecondParameterSwapsThePartysTwoLeadersIds)
{
    using row_t = Interface::effectinf_t;
    const struct {
        std::int32_t player;
        std::uint32_t flags;
        float want;
    } cases[] = {{10, row_t::player_param2_flag, 20.0f}, {20, row_t::player_param2_flag, 10.0f},
                 {27, row_t::player_param2_flag, 0.0f},  {27, row_t::player_param2_flag | row_t::tens_flag, 10.0f},
                 {10, 0, 3.0f}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.player);
        EXPECT_EQ(Interface::effect_row_param2(effect_row({.flags = row.flags, .param2 = 3.0f}), row.player).f,
                  row.want);
    }
}

class EffectRowPairs : public ActorTest {};

TEST_F(EffectRowPairs, EndsAreShiftedRaisedPlacedFromTheNearEndAndSwapped)
{
    using row_t = Interface::effectinf_t;
    const stratum::grid_point from(5.0f, 5.0f);
    {
        const row_t row = effect_row({.near_distance = 0.5f, .near_height = 0.2f, .far_height = 0.4f});
        const auto [near, far] = Interface::build_effect_pair(row, from, {8.0f, 5.0f}, false, 0);
        expect_near(near, stratum::point_to_world({5.5f, 5.0f}) + D3DXVECTOR3(0.0f, 1.0f, 0.0f));
        expect_near(far, stratum::point_to_world({8.0f, 5.0f}) + D3DXVECTOR3(0.0f, 2.0f, 0.0f));
    }
    {
        // A diagonal pair: the far end a whole diagonal step from the near end, not 1 cell.
        const row_t row = effect_row({.flags = row_t::far_from_near_flag, .far_distance = 1.0f, .far_height = 0.2f});
        const auto [near, far] = Interface::build_effect_pair(row, from, {7.0f, 7.0f}, false, 0);
        expect_near(far, stratum::point_to_world({6.0f, 6.0f}) + D3DXVECTOR3(0.0f, 1.0f, 0.0f));
        const D3DXVECTOR3 way = far - near;
        EXPECT_NEAR(std::sqrt(way.x * way.x + way.z * way.z), 5.0f * std::sqrt(2.0f), 1e-4f);
    }
    {
        const row_t row = effect_row({.flags = row_t::swap_ends_flag});
        const auto [near, far] = Interface::build_effect_pair(row, from, {8.0f, 5.0f}, false, 0);
        expect_near(near, stratum::point_to_world({8.0f, 5.0f}));
        expect_near(far, stratum::point_to_world(from));
    }
}

TEST_F(EffectRowPairs, APairWithoutAWayTakesTheFacingsAngleAndNoFacingGivesNaN)
{
    EXPECT_FLOAT_EQ(Interface::effect_pair_angle({5.0f, 5.0f}, {5.05f, 5.0f}, false, 2),
                    2.0f * std::numbers::pi_v<float> / 4.0f - quarter);
    EXPECT_FLOAT_EQ(Interface::effect_pair_angle({5.0f, 5.0f}, {8.0f, 5.0f}, true, 4), std::numbers::pi_v<float> - quarter);
    EXPECT_TRUE(std::isnan(Interface::effect_pair_angle({5.0f, 5.0f}, {5.0f, 5.0f}, false, 8)));
    EXPECT_TRUE(std::isnan(Interface::effect_pair_angle({5.0f, 5.0f}, {5.0f, 5.0f}, false, -1)));
}

TEST_F(EffectRowPairs, TheSourceHandsItsPairsOutOnceAdjustingTheEndAtTheActingUnit)
{
    const Interface::effect_pairs_t pairs{{{1, 0, 0}, {2, 0, 0}}, {{3, 0, 0}, {4, 0, 0}}};
    for (const bool swapped : {false, true}) {
        auto source = Interface::hand_out_once(pairs, [](D3DXVECTOR3& point) { point.y = 9.0f; }, swapped);
        const Interface::effect_pairs_t out = source();
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].first.y, swapped ? 0.0f : 9.0f);
        EXPECT_EQ(out[0].second.y, swapped ? 9.0f : 0.0f);
        EXPECT_TRUE(source().empty()) << "handed out once";
    }
}

class EffectRowPlays : public with_recorded_effects<ActorTest> {
protected:
    Interface::effect_row_play_t play_of(const Interface::effectinf_t& row, Interface::effect_pairs_t pairs)
    {
        Interface::effect_row_play_t play;
        play.row = &row;
        play.request.id = row.effect;
        play.scale = row.scale;
        play.pairs = Interface::hand_out_once(std::move(pairs), {}, false);
        return play;
    }
    static Interface::effect_pairs_t three_pairs()
    {
        return {{{0, 0, 0}, {5, 0, 0}}, {{0, 0, 0}, {0, 0, 5}}, {{0, 0, 0}, {-5, 0, 0}}};
    }
};

TEST_F(EffectRowPlays, OnlyTheLeadPairIsHeardTheOthersMutedWithOneUpdate)
{
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        port.plays.clear();
        port.updates.clear();
        const Interface::effectinf_t row = effect_row({.flags = reversed ? Interface::effectinf_t::reverse_flag : 0u});
        play_of(row, three_pairs())();
        ASSERT_EQ(port.plays.size(), 3u);
        const std::vector<float> order = reversed ? std::vector<float>{-5.0f, 0.0f, 5.0f}
                                                  : std::vector<float>{0.0f, -5.0f, 5.0f};
        for (std::size_t index = 0; index < 3; ++index)
            EXPECT_EQ(port.plays[index].request.position.x, order[index]) << index;
        const std::size_t lead = reversed ? 0 : 2;
        for (std::size_t index = 0; index < 3; ++index) {
            EXPECT_EQ(port.plays[index].level, index == lead ? 100 : 0) << index;
            EXPECT_TRUE(port.plays[index].overlay);
        }
        ASSERT_EQ(port.updates.size(), 1u);
        EXPECT_EQ(port.updates[0].first, 0.0);
        EXPECT_EQ(port.updates[0].second, reversed ? 3u : 2u) << "after the muted plays";
        EXPECT_EQ(port.level, 100);
        EXPECT_FALSE(port.overlay);
    }
}

TEST_F(EffectRowPlays, NoPairsPlayNothingAndLeaveTheLevels)
{
    const Interface::effectinf_t row = effect_row({});
    port.level = 55;
    play_of(row, {})();
    EXPECT_TRUE(port.plays.empty());
    EXPECT_TRUE(port.updates.empty());
    EXPECT_EQ(port.level, 55);
}

TEST_F(EffectRowPlays, EndsThatMeetTakeTheFacingsAngleWithTheTurnAndNoFacingAnglesAreNaN)
{
    const Interface::effectinf_t row = effect_row({.flags = Interface::effectinf_t::turn_flag});
    auto play = play_of(row, {{{1, 0, 1}, {1, 3, 1}}});
    play.facing = 0.25f;
    play.turn = std::numbers::pi_v<float>;
    play();
    ASSERT_EQ(port.plays.size(), 1u);
    EXPECT_FLOAT_EQ(port.plays[0].request.direction.x, 0.25f + std::numbers::pi_v<float>);
    port.plays.clear();
    play = play_of(row, {{{1, 0, 1}, {1, 3, 1}}});
    play.facing = std::numeric_limits<float>::quiet_NaN();
    play();
    ASSERT_EQ(port.plays.size(), 1u);
    EXPECT_TRUE(std::isnan(port.plays[0].request.direction.x)) << "carried unchanged";
}

// A flying item without a positive time lands at its first running advance.
TEST_F(EffectRowPlays, AFlyingItemFollowsItsArcAndOneWithoutTimeLandsAtOnce)
{
    SEffectRequest request;
    request.position = {0.0f, 2.0f, 0.0f};
    request.target = {10.0f, 2.0f, 0.0f};
    request.param1.f = 1.0f;
    request.param2.f = 3.0f;
    request.scale = 1.0f;
    auto flight = Interface::fly_appearance_t::launch(*mode, mode->implement.get(), request);
    step(0.5);
    const float* at = flight->puppet->node_ptr->base_position;
    EXPECT_NEAR(at[0], 5.0f, 1e-4f);
    EXPECT_NEAR(at[1], 5.0f, 1e-4f) << "the middle raised by the second parameter";
    EXPECT_NEAR(flight->puppet->node_ptr->width_factor, 1.25f, 1e-5f);
    step(0.5);
    EXPECT_NEAR(at[0], 10.0f, 1e-4f);
    EXPECT_NEAR(flight->puppet->node_ptr->width_factor, 1.0f, 1e-5f);

    for (const float seconds : {0.0f, -1.0f}) {
        request.param1.f = seconds;
        auto landing = Interface::fly_appearance_t::launch(*mode, mode->implement.get(), request);
        EXPECT_EQ(landing->duration, double(FLT_MIN));
        step(0.01);
        EXPECT_NEAR(landing->puppet->node_ptr->base_position[0], 10.0f, 1e-4f);
    }
}

} // namespace
