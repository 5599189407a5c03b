// The camp's preview of a skill's cells and its throw warnings over a corridor, with the rules'
// range computation replaced by the answers the tests give.
#include "battle/camp_io/camp_io_fixture.h"
#include "battle/camp_io/preview_ranges.h"
#include "battle/camp_io/range_preview.h"
#include "battle/unit/valet_unit.h"
#include "data/record/record_sections.h"
#include "data/record/run_records.h"

#include <cmath>
#include <functional>
#include <stdexcept>

using namespace orvane;
using namespace orvane::test;
using cells_t = std::vector<stratum::cell_pos>;

namespace {

constexpr std::int32_t away = 0x4FFF6;

class fake_ranges_t : public battle::preview_range_port_t {
public:
    fake_ranges_t() { battle::install_preview_range_port(this); }
    ~fake_ranges_t() override { battle::install_preview_range_port(nullptr); }

    battle::preview_range_t compute(const battle::logic::range_use_t&) override
    {
        if (during)
            during();
        if (fails)
            throw std::runtime_error("no range");
        return answer;
    }
    battle::preview_range_t in_sight(const info::skillinf_t&, battle::unit::unit_t&, std::int32_t) override
    {
        return answer;
    }

    battle::preview_range_t answer;
    std::function<void()> during;
    bool fails = false;
};

battle::logic::range_hit_t group(stratum::cell_box box, cells_t cells,
                                 std::vector<std::shared_ptr<battle::unit::unit_t>> units = {})
{
    return {box, std::move(cells), std::move(units)};
}

class RangePreview : public CampIoTest {
protected:
    // A corridor: the player p, a foe e beside it and a foe f far along, and a valet v behind.
    // The player's sight reaches one cell.
    fixture_floor_t build_floor() override
    {
        return build_fixture_floor(system(), {"##########", "#vpe++++f#", "#++#######"},
                                   legend_t{.units = {{'p', {.race = 10, .side = 0x01, .facing = 2}},
                                                      {'v', {.race = 20, .side = 0x02, .valet = true}},
                                                      {'e', {.race = 20, .side = 0x0100}},
                                                      {'f', {.race = 20, .side = 0x0100}}},
                                            .lowers = {}});
    }
    battle::range_preview_t preview(const info::skillinf_t& row, bool arrow = false)
    {
        return battle::region_preview(system(), row, nullptr, arrow);
    }
    std::shared_ptr<battle::unit::unit_t> unit(char letter) const { return floor.shared_unit(letter); }
    static stratum::cell_pos cell_of(const battle::unit::unit_t& unit) { return {unit.area.x0, unit.area.y0}; }

    fake_ranges_t ranges;
    info::skillinf_t row{};
};

TEST_F(RangePreview, UnitsOutOfViewAreMovedAwayForThePreviewAndAlwaysPutBack)
{
    struct case_t {
        const char* what;
        std::uint8_t byte82;
        std::uint8_t byte83;
        bool fails;
        std::string moved; // letters away while the range was computed
    };
    const case_t cases[] = {
        {"units ignored", 0x20, 0, false, "f"},
        {"units ignored, the range fails", 0x20, 0, true, "f"},
        {"a free spot", 0, 0x08, false, "f"},
        {"a plain skill", 0, 0, false, ""},
    };
    const std::map<char, stratum::cell_box> before{
        {'e', unit('e')->area}, {'f', unit('f')->area}, {'v', unit('v')->area}, {'p', unit('p')->area}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        row.flags[2] = c.byte82;
        row.flags[3] = c.byte83;
        ranges.fails = c.fails;
        std::string moved;
        ranges.during = [&] {
            for (const auto& [letter, box] : before)
                if (unit(letter)->area.x0 == away)
                    moved += letter;
        };
        if (c.fails)
            EXPECT_THROW(preview(row), std::runtime_error);
        else
            preview(row);
        EXPECT_EQ(moved, c.moved);
        for (const auto& [letter, box] : before)
            EXPECT_EQ(unit(letter)->area, box) << letter;
    }
}

TEST_F(RangePreview, OfEquallyNearGroupsTheEarlierRemains)
{
    struct case_t {
        const char* what;
        std::vector<battle::logic::range_hit_t> groups;
        cells_t aim;
    };
    // The player stands at (2, 1): (3, 1) and (1, 1) are as near, (4, 2) and (0, 2) too.
    const auto east = [](cells_t cells) { return group({3, 1, 4, 2}, std::move(cells)); };
    const auto west = [](cells_t cells) { return group({1, 1, 0, 2}, std::move(cells)); };
    const case_t cases[] = {
        {"all equal, east first", {east({{3, 1}}), west({{1, 1}})}, {{3, 1}}},
        {"all equal, west first", {west({{1, 1}}), east({{3, 1}})}, {{1, 1}}},
        {"the nearer second cell", {group({3, 1, 5, 2}, {{3, 1}}), west({{1, 1}})}, {{1, 1}}},
        {"the nearer first cell", {group({6, 1, 7, 2}, {{6, 1}}), group({4, 1, 5, 2}, {{4, 1}})}, {{4, 1}}},
        {"the nearer cell", {east({{5, 1}}), west({{1, 1}})}, {{1, 1}}},
        {"no cells count as the farthest", {east({}), west({{1, 1}})}, {{1, 1}}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        ranges.answer = {c.groups, {}, true};
        EXPECT_EQ(preview(row).aim, c.aim);
    }
}

TEST_F(RangePreview, TheAimedCellShowsApartOnlyWithTheArrowAndStaysOffTheFloorsFilter)
{
    // The foe e stands in the wall beside the player for this test: its cell is no walkable one.
    unit('e')->area = {3, 0, 4, 1};
    ranges.answer = {{group({3, 0, 4, 1}, {{5, 1}, {3, 0}, {4, 1}}, {unit('e')})}, {}, false};

    const battle::range_preview_t plain = preview(row);
    EXPECT_EQ(plain.aim, (cells_t{{4, 1}, {5, 1}})); // the wall cell is not shown
    EXPECT_TRUE(plain.hit.empty());

    const battle::range_preview_t arrowed = preview(row, true);
    EXPECT_EQ(arrowed.aim, (cells_t{{3, 0}})); // the aimed cell is kept although it is no floor
    EXPECT_EQ(arrowed.hit, (cells_t{{4, 1}, {5, 1}}));
    unit('e')->area = {3, 1, 4, 2};
}

TEST_F(RangePreview, TheCoveredCellsAreAddedAndAFreeSpotShowsThemAsAimed)
{
    ranges.answer = {{group({4, 1, 5, 2}, {{4, 1}})}, {{3, 1}, {4, 1}}, false};
    EXPECT_EQ(preview(row).aim, (cells_t{{3, 1}, {4, 1}}));
    row.flags[3] = 0x08;
    ranges.answer = {{}, {{6, 1}, {3, 1}}, false};
    const battle::range_preview_t free_spot = preview(row, true);
    EXPECT_EQ(free_spot.aim, (cells_t{{3, 1}, {6, 1}}));
    EXPECT_TRUE(free_spot.hit.empty());
}

TEST_F(RangePreview, BelowMeansMoreThanOneRowBelowThePlayer)
{
    for (const auto& [rows_down, below] : {std::pair{1, false}, {2, true}, {0, false}}) {
        SCOPED_TRACE(rows_down);
        ranges.answer = {{}, {{3, 1 + rows_down}}, false};
        EXPECT_EQ(preview(row).below, below);
    }
}

TEST_F(RangePreview, UnseenUnitsAreOutlinedUnlessTheRowIgnoresUnits)
{
    ranges.answer = {{group({3, 1, 4, 2}, {{3, 1}}, {unit('e')})}, {}, false};
    EXPECT_EQ(preview(row).unseen, (cells_t{{3, 1}})); // no actor is shown in the tests
    row.flags[2] = 0x20;
    EXPECT_TRUE(preview(row).unseen.empty());
}

TEST_F(RangePreview, AFormationShowsWhereTheCompanionWouldStandAndMovesNobody)
{
    auto& valet = dynamic_cast<battle::unit::valet_unit_t&>(floor.unit('v'));
    const stratum::cell_box before = valet.area;
    const std::int32_t facing = valet.dir;
    const stratum::cell_pos recorded{5, 1};
    data::change_dungeon_record().valet_positions = {
        {valet.member_id, {std::int32_t(stratum::to_grid_no(recorded)), (facing + 2) % 8}}};
    row.effect_kind = 55;
    row.param = 0x220000FB; // back to the recorded places
    const battle::range_preview_t shown = preview(row);
    EXPECT_EQ(shown.unseen, (cells_t{recorded}));
    EXPECT_EQ(shown.hit, (cells_t{recorded}));
    EXPECT_EQ(valet.area, before);
    EXPECT_EQ(valet.dir, facing);

    row.effect_kind = 54;
    EXPECT_TRUE(preview(row).unseen.empty()) << "only a formation proposes places";
}

TEST_F(RangePreview, AnArrowIsAddedForAnEffectKind1RowAndPointsDownFromFacings3To5)
{
    row.effect_kind = 1;
    row.param = 3;
    row.reals[0] = 2.0f;
    for (const auto& [facing, below] : {std::pair{2, false}, {3, true}, {4, true}, {5, true}, {6, false}}) {
        SCOPED_TRACE(facing);
        player().dir = facing;
        EXPECT_EQ(preview(row, true).below, below);
        EXPECT_FALSE(preview(row, false).below);
    }
}

TEST(ArrowShape, LengthsAndWidthsFollowTheFacingSpreadAndReach)
{
    struct case_t {
        std::int32_t facing;
        float spread;
        std::int32_t reach;
    };
    const case_t cases[] = {
        {4, 2.0f, 3}, {4, 0.5f, 9}, {0, 2.0f, 3},  {0, 0.5f, 9}, {0, -0.5f, 2}, {1, 0.5f, 9}, {7, 2.0f, 9},
        {3, 0.5f, 9}, {5, 0.0f, 2}, {2, 0.5f, 9},  {6, 3.0f, 5}, {9, 0.5f, 9},  {-1, 2.0f, 4},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(testing::Message() << c.facing << " " << c.spread << " " << c.reach);
        const bool short_spread = std::fabs(c.spread) < 1.0f;
        float length = float(c.reach) - (short_spread ? 0.9f : 0.15f);
        if (c.facing == 0)
            length = short_spread ? std::min(length, 4.0f) : length * 0.8f;
        else if (c.facing == 4)
            length = short_spread ? std::min(length, 3.75f) : length * 1.2f;
        else if ((c.facing == 1 || c.facing == 7) && short_spread)
            length = std::min(length, 4.0f);
        else if ((c.facing == 3 || c.facing == 5) && short_spread)
            length = std::min(length, 3.75f);
        const battle::arrow_shape_t shape = battle::arrow_shape(c.facing, c.spread, c.reach);
        EXPECT_FLOAT_EQ(shape.length, length);
        EXPECT_FLOAT_EQ(shape.width, std::max(std::pow(std::fabs(c.spread), 5.0f / 6.0f), 0.01f));
        EXPECT_FLOAT_EQ(shape.start_height, short_spread ? 3.75f : 7.5f);
    }
    EXPECT_NEAR(battle::arrow_shape(4, 2.0f, 3).length, 3.42f, 1e-5f); // (3 - 0.15) x 1.2
}

class ThrowWarnings : public RangePreview {
protected:
    std::int32_t give(const data::item_t& item) { return std::int32_t(inventory().insert(item)); }
};

TEST_F(ThrowWarnings, ThrowsWarnOfNoTargetAndOfPartyMembersHit)
{
    struct case_t {
        const char* what;
        std::vector<char> caught_near; // units of the nearer group
        std::vector<char> caught_far;  // units of the farther group
        std::int32_t mode;
        bool spares_party;
        bool has_target;
    };
    const case_t cases[] = {
        {"nothing in sight", {}, {}, 0, true, false},
        {"a foe", {'e'}, {}, 0, true, true},
        {"the valet in the nearer group", {'v'}, {'e'}, 0, false, true},
        {"the valet beyond the nearest, mode 0", {'e'}, {'v'}, 0, true, true},
        {"the valet beyond the nearest, mode 1", {'e'}, {'v'}, 1, false, true},
        {"a foe out of sight", {'f'}, {}, 0, true, false},
    };
    const std::int32_t index = give(item_of(one_item_use, 2));
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        ranges.answer = {};
        const auto units_of = [&](const std::vector<char>& letters) {
            std::vector<std::shared_ptr<battle::unit::unit_t>> units;
            for (const char letter : letters)
                units.push_back(unit(letter));
            return units;
        };
        if (!c.caught_near.empty() || !c.caught_far.empty()) {
            ranges.answer.groups.push_back(group({7, 1, 8, 2}, {{7, 1}}, units_of(c.caught_far)));
            ranges.answer.groups.push_back(group({3, 1, 4, 2}, {{3, 1}}, units_of(c.caught_near)));
        }
        EXPECT_EQ(io->throw_spares_party(index, c.mode), c.spares_party);
        EXPECT_EQ(io->throw_has_target(index, c.mode), c.has_target);
    }
}

TEST_F(ThrowWarnings, NoThrowRowOrAWornItemAnswersFalse)
{
    ranges.answer.groups.push_back(group({3, 1, 4, 2}, {{3, 1}}, {unit('e')}));
    const std::int32_t herbs = give(item_of(one_item_use, 2));
    EXPECT_FALSE(io->throw_spares_party(herbs, 3)); // mode 3 has no row
    EXPECT_FALSE(io->throw_has_target(herbs, 3));
    data::item_t shield = item_of(shield_row);
    shield.owner_or_count = 10;
    const std::int32_t worn = give(shield);
    EXPECT_FALSE(io->throw_spares_party(worn, 0));
    EXPECT_FALSE(io->throw_has_target(worn, 0));
    EXPECT_FALSE(io->throw_has_target(99, 0));
}

} // namespace
