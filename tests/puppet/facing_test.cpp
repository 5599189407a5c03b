// View labels and the choice of a view and mirror by facing, with the hysteresis of the modes
// with fewer views.
#include "scene/puppet/facing.h"

#include "support/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace orvane::test {
namespace {

using puppet::facing_t;
using puppet::update_facing;


struct view_t {
    std::int32_t view;
    bool flip;
};

view_t face(std::int32_t mode, float direction, float tilt, bool previous_flip = false)
{
    facing_t facing;
    facing.mode = mode;
    facing.flip = previous_flip;
    const bool flip = update_facing(facing, direction, tilt);
    EXPECT_EQ(flip, facing.flip);
    return {facing.view, flip};
}

TEST(PuppetFacing, LabelsFollowTheScheme)
{
    EXPECT_EQ(puppet::format_label("RUN", 0, 3), "RUN_3");
    EXPECT_EQ(puppet::format_label("RUN", 1, 4), "RUN_04");
    char label[256];
    ASSERT_TRUE(puppet::format_label(label, "ATTACK0", 1, 2));
    EXPECT_STREQ(label, "ATTACK0_02");
    ASSERT_TRUE(puppet::format_label(label, "STAND", 0, 0));
    EXPECT_STREQ(label, "STAND_0");
    // A name the sprites' formatter cannot hold forms no label.
    EXPECT_FALSE(puppet::format_label(label, std::string(260, 'N'), 1, 1));
    EXPECT_STREQ(label, "");
}

TEST(PuppetFacing, ModeFollowsTheViewsThatExist)
{
    struct case_t {
        std::array<bool, 5> views;
        std::int32_t mode;
    };
    const case_t cases[] = {
        {{true, true, true, true, true}, 4},   {{false, true, false, true, false}, 2},
        {{true, true, false, true, true}, 2},  {{true, false, true, false, true}, 3},
        {{true, false, false, false, false}, 1}, {{true, false, true, false, false}, 1},
        {{false, true, false, false, false}, 0}, {{false, false, false, false, false}, 0},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(puppet::choose_facing_mode(c.views), c.mode);

    facing_t facing;
    facing.view = 3;
    puppet::set_facing_mode(facing, 0);
    EXPECT_EQ(facing.view, 3); // the same mode keeps the view
    puppet::set_facing_mode(facing, 4);
    EXPECT_EQ(facing.mode, 4);
    EXPECT_EQ(facing.view, -1);
}

TEST(PuppetFacing, FiveViewsCoverTheEightDirections)
{
    const view_t expected[8] = {{4, false}, {3, true}, {2, true}, {1, true}, {0, false}, {1, false}, {2, false}, {3, false}};
    for (int k = 0; k < 8; ++k)
        for (const float tilt : {degree, -degree}) {
            const view_t got = face(4, float(k) * pi / 4, tilt, k % 2 == 0);
            EXPECT_EQ(got.view, expected[k].view) << "k " << k << " tilt " << tilt;
            EXPECT_EQ(got.flip, expected[k].flip) << "k " << k << " tilt " << tilt;
        }
}

TEST(PuppetFacing, TwoDiagonalViewsKeepTheMirrorStraightUpAndDown)
{
    // -1: the previous mirror stays.
    const std::pair<std::int32_t, int> expected[8] = {{3, -1}, {3, 1}, {1, 1}, {1, 1}, {1, -1}, {1, 0}, {1, 0}, {3, 0}};
    for (int k = 0; k < 8; ++k)
        for (const bool previous : {false, true}) {
            const view_t got = face(2, float(k) * pi / 4, degree, previous);
            EXPECT_EQ(got.view, expected[k].first) << "k " << k;
            EXPECT_EQ(got.flip, expected[k].second < 0 ? previous : expected[k].second == 1) << "k " << k;
        }
}

TEST(PuppetFacing, FourViewsDecideTheDiagonalsByTheTilt)
{
    struct case_t {
        int k;
        float tilt;
        view_t want;
    };
    const case_t cases[] = {
        {0, degree, {4, false}},  {2, degree, {2, true}},   {4, degree, {0, false}},  {6, degree, {2, false}},
        {1, degree, {2, true}},   {1, -degree, {4, false}}, {3, degree, {0, false}},  {3, -degree, {2, true}},
        {5, degree, {2, false}},  {5, -degree, {0, false}}, {7, degree, {4, false}},  {7, -degree, {2, false}},
    };
    for (const case_t& c : cases) {
        const view_t got = face(3, float(c.k) * pi / 4, c.tilt, true);
        EXPECT_EQ(got.view, c.want.view) << "k " << c.k << " tilt " << c.tilt;
        EXPECT_EQ(got.flip, c.want.flip) << "k " << c.k << " tilt " << c.tilt;
    }
}

TEST(PuppetFacing, OneViewMirrorsBySideWithHysteresis)
{
    struct case_t {
        bool before;
        float degrees;
        bool after;
    };
    const case_t cases[] = {
        {false, 14.9f, false}, {false, 15.1f, true},  {false, 164.9f, true},  {false, 165.1f, false},
        {false, 194.9f, false}, {false, 195.1f, false}, {false, 350.0f, false}, {false, 0.0f, false},
        {true, 194.9f, true},  {true, 195.1f, false},  {true, 344.9f, false},  {true, 345.1f, true},
        {true, 10.0f, true},   {true, 170.0f, true},   {true, 90.0f, true},    {true, 270.0f, false},
        {false, -10.0f, false}, {true, -20.0f, false}, {true, 370.0f, true},
    };
    for (const std::int32_t mode : {0, 1})
        for (const case_t& c : cases) {
            const view_t got = face(mode, c.degrees * degree, 0, c.before);
            EXPECT_EQ(got.view, 0);
            EXPECT_EQ(got.flip, c.after) << "mode " << mode << " from " << c.before << " at " << c.degrees;
        }
    EXPECT_FALSE(face(1, std::numeric_limits<float>::quiet_NaN(), 0, true).flip);
}

TEST(PuppetFacing, NaNDirectionsChooseAView)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const std::int32_t mode : {2, 3, 4}) {
        const view_t got = face(mode, nan, degree, false);
        EXPECT_GE(got.view, 0) << "mode " << mode;
        EXPECT_LE(got.view, 4) << "mode " << mode;
    }
}

} // namespace
} // namespace orvane::test
