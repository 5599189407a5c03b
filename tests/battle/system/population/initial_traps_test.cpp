// The traps a floor starts with: the count range, the heavy traps off on special floors, the
// traps units scatter, one unique trap per call and the fixed traps.
#include "battle/system/population/initial_traps.h"
#include "battle/system/population_fixture.h"

using namespace orvane;

namespace {

constexpr std::int32_t heavy = 0x3000040;
constexpr std::int32_t unique = 0x3000041;   // also the level's fixed trap
constexpr std::int32_t scattered = 0x3000042; // byte 71 bit 2

class InitialTraps : public test::PopulationTest {
protected:
    std::map<std::int32_t, int> place(std::int32_t count, bool exclude_heavy, bool with_fixed, bool flagged_only,
                                      std::int32_t* made = nullptr)
    {
        build_rooms();
        const std::int32_t placed =
            battle::add_initial_traps(system(), nullptr, count, exclude_heavy, with_fixed, flagged_only, nullptr);
        if (made)
            *made = placed;
        return objects_by_row();
    }
};

TEST_F(InitialTraps, HeavyTrapsOnlyOnNormalFloorsWhenNotExcluded)
{
    struct case_t {
        std::uint32_t floor_type;
        bool exclude_heavy;
        bool heavy_seen;
    };
    for (const case_t& c : {case_t{0, false, true}, case_t{0, true, false}, case_t{1, false, false},
                            case_t{3, false, false}, case_t{4, true, false}}) {
        floor_type(c.floor_type);
        bool seen = false;
        for (int round = 0; round < 4 && !seen; ++round)
            seen = place(30, c.exclude_heavy, false, false).contains(heavy);
        EXPECT_EQ(seen, c.heavy_seen) << c.floor_type << " " << c.exclude_heavy;
    }
}

TEST_F(InitialTraps, OneUniqueTrapPerCallAlsoFromTheFixedList)
{
    for (int round = 0; round < 4; ++round) {
        const auto drawn = place(30, false, false, false);
        EXPECT_LE(drawn.contains(unique) ? drawn.at(unique) : 0, 1) << round;
    }
    // The fixed unique trap comes first; none is drawn after it.
    for (int round = 0; round < 4; ++round)
        EXPECT_EQ(place(30, false, true, false).at(unique), 1) << round;
}

TEST_F(InitialTraps, FlaggedOnlyDrawsTheTrapsUnitsScatter)
{
    const auto drawn = place(20, false, false, true);
    EXPECT_EQ(drawn, (std::map<std::int32_t, int>{{scattered, 20}}));
    // The fixed traps are not filtered.
    EXPECT_EQ(place(5, false, true, true), (std::map<std::int32_t, int>{{unique, 1}, {scattered, 5}}));
}

TEST_F(InitialTraps, MoreThanFitsPlacesWhatFits)
{
    std::int32_t made = 0;
    const auto drawn = place(100, false, false, true, &made);
    // 39 cells; the candidates keep a margin of one around no player, so all of them.
    EXPECT_EQ(made, 39);
    EXPECT_EQ(drawn.at(scattered), 39);
}

TEST_F(InitialTraps, TheFloorsRangeGivesTheCount)
{
    struct case_t {
        std::uint8_t minimum, maximum;
        bool use_maximum;
        std::int32_t lowest, highest;
    };
    // Fixed trap included: one more than the draws.
    for (const case_t& c : {case_t{5, 2, false, 6, 6}, case_t{2, 2, false, 3, 3}, case_t{1, 4, false, 2, 5},
                            case_t{1, 4, true, 5, 5}, case_t{0xFB, 3, true, 4, 4}}) {
        reference.trap_range[0] = c.minimum;
        reference.trap_range[1] = c.maximum;
        build_rooms();
        EXPECT_TRUE(battle::add_initial_traps_from_floor(system(), c.use_maximum, false));
        std::int32_t count = 0;
        for (const auto& [row, n] : objects_by_row())
            count += n;
        EXPECT_GE(count, c.lowest) << int(c.minimum) << " " << int(c.maximum);
        EXPECT_LE(count, c.highest) << int(c.minimum) << " " << int(c.maximum);
    }
    // Without a reference row nothing happens.
    system().trap_reference = nullptr;
    build_rooms();
    EXPECT_FALSE(battle::add_initial_traps_from_floor(system(), false, false));
    EXPECT_EQ(battle::add_initial_traps(system(), nullptr, 5, false, true, false, nullptr), 0);
    EXPECT_TRUE(system().lowers.entries.empty());
}

} // namespace
