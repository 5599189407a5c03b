#include "core/chance.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(Chance, RollFollowsTheBandsAndStreaks)
{
    struct case_t {
        double p;
        bool last;
        int streak;
        int expected;
        double mapped;
    } cases[] = {
        {0.1, false, 0, 0, 0.1 / 0.15 * 0.175},   // a fresh state is never decisive
        {0.1, true, 1, -1, 0.1 / 0.15 * 0.175},   // rare: never twice in a row
        {0.1, false, 5, 0, 0.1 / 0.15 * 0.175},
        {0.9, false, 1, +1, (0.9 - 0.85) / 0.15 * 0.176 + 0.825}, // likely: never two no
        {0.9, true, 4, 0, (0.9 - 0.85) / 0.15 * 0.176 + 0.825},
        {0.2, true, 1, 0, (0.2 - 0.15) / 0.15 * 0.176 + 0.149},
        {0.2, true, 2, -1, (0.2 - 0.15) / 0.15 * 0.176 + 0.149},
        {0.8, false, 2, +1, (0.8 - 0.7) / 0.15 * 0.176 + 0.675},
        {0.4, true, 9, 0, (0.4 - 0.3) / 0.15 * 0.176 + 0.299},   // drawn freely
        {0.6, false, 9, 0, (0.6 - 0.55) / 0.15 * 0.176 + 0.525},
        {0.5, false, 3, +1, 0.5},
        {0.5, true, 3, -1, 0.5},
        {0.5, false, 2, 0, 0.5},
        {0.0, true, 0, -1, 0.0},
        {1.0, false, 0, +1, 1.0},
    };
    for (const auto& c : cases) {
        chance_state_t state{c.last, c.streak};
        double p = c.p;
        EXPECT_EQ(chance_t::roll(state, p), c.expected) << c.p << " " << c.last << " " << c.streak;
        EXPECT_NEAR(p, c.mapped, 1e-12) << c.p;
    }
}

TEST(Chance, MappedChanceOfTheEdgeCases)
{
    double p = 0.1;
    remap_chance(p, 0);
    EXPECT_NEAR(p, 0.116666666666, 1e-9);
    p = 0.4;
    EXPECT_FALSE(remap_chance(p, 1000));
    EXPECT_NEAR(p, 0.416333333333, 1e-9);
}

// Over many seeded decisions, runs never exceed each band's limit.
TEST(Chance, DecisionsNeverExceedTheirRunLimits)
{
    struct case_t {
        double p;
        int max_yes_run;
        int max_no_run;
    } cases[] = {{0.1, 1, 1 << 30}, {0.9, 1 << 30, 1}, {0.2, 2, 1 << 30}, {0.8, 1 << 30, 2}, {0.5, 3, 3},
                 {0.0, 0, 1 << 30}, {1.0, 1 << 30, 0}};
    for (const auto& c : cases) {
        Xorshift::xorshift_t<64> generator(Xorshift::xorshift_t<64>::default_seed);
        chance_state_t state;
        int yes = 0, longest_yes = 0, longest_no = 0;
        for (int i = 0; i < 20000; ++i) {
            bool outcome = chance_t::decide(state, c.p, generator);
            yes += outcome;
            if (outcome)
                longest_yes = std::max(longest_yes, state.streak);
            else
                longest_no = std::max(longest_no, state.streak);
        }
        EXPECT_LE(longest_yes, c.max_yes_run) << c.p;
        EXPECT_LE(longest_no, c.max_no_run) << c.p;
        EXPECT_NEAR(yes / 20000.0, c.p, 0.03) << c.p; // the long-run frequency stays near p
    }
}
