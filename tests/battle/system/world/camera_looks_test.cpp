// Camera looks of the floor scripts: the commands pushed, the aim point, the skip and the aspect.
#include "battle/kit/rule_test.h"
#include "battle/stratum/grid_world.h"
#include "battle/system/world/camera_looks.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "core/display_aspect.h"
#include "core/ports.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace orvane;

namespace {

constexpr float unset_real = std::numeric_limits<float>::quiet_NaN();

class skipping_shell_t : public core::shell_port_t {
public:
    bool scenario_skipping() const override { return skipping; }
    bool skipping = false;
};

class CameraLooks : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        core::install_shell_port(&shell);
    }
    void TearDown() override
    {
        core::install_shell_port(nullptr);
        core::display_aspect() = 16.0 / 9.0;
        RuleTest::TearDown();
    }

    // A floor with the player at (2, 1), elites at (4, 1) and (6, 3) and a dead elite at (8, 3).
    void build_floor()
    {
        floor = test::build_fixture_floor(system(), {"##########", "#.p.e....#", "#........#", "#.....f.d#", "##########"},
                                          {{{'p', {.race = 10, .side = 0x01}},
                                            {'e', {.race = 2050, .side = 0x0200}},
                                            {'f', {.race = 2050, .side = 0x0200}},
                                            {'d', {.race = 2050, .side = 0x0200, .hp = 0.0}}},
                                           {}});
        seen = presentation.calls.size();
    }

    // The commands made since the last look, without their numbers and container lines.
    std::vector<std::string> pushed()
    {
        std::vector<std::string> made;
        for (; seen < presentation.calls.size(); ++seen) {
            const std::string& line = presentation.calls[seen];
            if (line.find(" into ") == std::string::npos)
                made.push_back(line.substr(line.find(' ') + 1));
        }
        return made;
    }

    static std::string aim(D3DXVECTOR3 point, std::uint32_t unit, float time)
    {
        std::ostringstream line;
        line << "camera_aim (" << point.x << ',' << point.y << ',' << point.z << ") " << unit << ' ' << time;
        return line.str();
    }

    std::uint32_t player_serial() const { return std::uint32_t(floor.unit('p').unit_id); }

    skipping_shell_t shell;
    test::fixture_floor_t floor;
    std::size_t seen = 0;
};

TEST_F(CameraLooks, LookPlayerResetsTheCameraAndAimsAtThePlayer)
{
    build_floor();
    const D3DXVECTOR3 at_player = stratum::point_to_world({2, 1});
    EXPECT_TRUE(battle::look_player(system(), 2.0f));
    EXPECT_EQ(pushed(), (std::vector<std::string>{"camera_release 2", "camera_view_angle nan 2",
                                                  "camera_orbit (nan,nan,nan) 2", aim(at_player, player_serial(), 2)}));
    // A NaN time orbits in 1.5 times the camera's base time (11 on a new battle).
    EXPECT_TRUE(battle::look_player(system(), unset_real));
    EXPECT_EQ(pushed()[2], "camera_orbit (nan,nan,nan) 16.5");
    shell.skipping = true;
    EXPECT_TRUE(battle::look_player(system(), 2.0f));
    EXPECT_EQ(pushed(), (std::vector<std::string>{"camera_release 0", "camera_view_angle nan 0",
                                                  "camera_orbit (nan,nan,nan) 0", aim(at_player, player_serial(), 0)}));
}

TEST_F(CameraLooks, LookPlayerWithoutAPlayerAimsAtTheDefaultPoint)
{
    EXPECT_FALSE(battle::look_player(system(), 1.0f));
    const std::vector<std::string> calls = pushed();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "camera_aim (nan,nan,nan) 0 1");
}

TEST_F(CameraLooks, LookAtThePlayerReplacesTheGivenCoordinates)
{
    build_floor();
    const D3DXVECTOR3 at_player = stratum::point_to_world({2, 1});
    struct case_t {
        float x, height, z;
        D3DXVECTOR3 expected;
    };
    const case_t cases[] = {
        {unset_real, unset_real, unset_real, at_player},
        {3, unset_real, unset_real, {3, at_player.y, at_player.z}},
        {unset_real, 7, -4, {at_player.x, 7, -4}},
    };
    for (const case_t& c : cases) {
        EXPECT_TRUE(battle::look_unit(system(), 0, c.x, c.height, c.z, unset_real, unset_real, unset_real, unset_real, unset_real, 1.0f));
        EXPECT_EQ(pushed(), (std::vector<std::string>{"camera_release 1", aim(c.expected, player_serial(), 1)}))
            << c.x << ' ' << c.height << ' ' << c.z;
    }
}

TEST_F(CameraLooks, LookAtTheElitesFramesTheLivingOnes)
{
    struct case_t {
        float x, height, z;
        stratum::grid_point centre; // in cells
        float raised;               // world units
    };
    // Living elites at (4, 1) and (6, 3): the centre of their corners is (5, 2).
    const case_t cases[] = {
        {unset_real, unset_real, unset_real, {5, 2}, 0},
        {1, 2, 0, {6, 2}, 10},
        {-2, unset_real, 3, {3, 5}, 0},
    };
    build_floor();
    for (const case_t& c : cases) {
        EXPECT_TRUE(battle::look_unit(system(), 1, c.x, c.height, c.z, unset_real, unset_real, unset_real, unset_real, unset_real, 0.5f));
        EXPECT_EQ(pushed(),
                  (std::vector<std::string>{"camera_release 0.5",
                                            aim(stratum::point_to_world_at(c.centre, c.raised), 0, 0.5f)}));
    }
    // Without a living elite nothing is pushed.
    floor.unit('e').set_hp(0.0, false);
    floor.unit('f').set_hp(0.0, false);
    EXPECT_FALSE(battle::look_unit(system(), 1, unset_real, unset_real, unset_real, 0.1f, unset_real, unset_real, 0.5f, 1.0f, 1.0f));
    EXPECT_EQ(pushed(), std::vector<std::string>{});
}

TEST_F(CameraLooks, OrbitViewAngleAndLight)
{
    build_floor();
    struct case_t {
        const char* name;
        float a1, a2, a3, view_angle, light, time;
        double aspect;
        std::vector<std::string> after_aim;
    };
    const case_t cases[] = {
        {"all NaN", unset_real, unset_real, unset_real, unset_real, unset_real, 1, 16.0 / 9.0, {}},
        {"one angle", 0.5f, unset_real, unset_real, unset_real, unset_real, 1, 16.0 / 9.0, {"camera_orbit (0.5,nan,nan) 1"}},
        {"wide view", unset_real, unset_real, unset_real, 0.6f, unset_real, 1, 16.0 / 9.0, {"camera_view_angle 0.6 1"}},
        {"4:3 view", unset_real, unset_real, unset_real, 0.6f, unset_real, 1, 4.0 / 3.0, {"camera_view_angle 0.8 1"}},
        {"view in the default time", unset_real, unset_real, unset_real, 0.6f, unset_real, unset_real, 16.0 / 9.0, {"camera_view_angle 0.6 22"}},
        {"light", unset_real, unset_real, 2, unset_real, 0.25f, 1, 16.0 / 9.0,
         {"camera_orbit (nan,nan,2) 1", "camera_effect (0.25,0.25,0.25) 0.5 0.5 4"}},
    };
    for (const case_t& c : cases) {
        core::display_aspect() = c.aspect;
        EXPECT_TRUE(battle::look_unit(system(), 0, unset_real, unset_real, unset_real, c.a1, c.a2, c.a3, c.view_angle, c.light, c.time));
        std::vector<std::string> calls = pushed();
        ASSERT_GE(calls.size(), 2u) << c.name;
        calls.erase(calls.begin(), calls.begin() + 2);
        EXPECT_EQ(calls, c.after_aim) << c.name;
    }
    // The light stays with the battle until the look back at the player drops it.
    ASSERT_NE(system().pending_camera, nullptr);
    const std::shared_ptr<void> light = system().pending_camera;
    battle::look_player(system(), 1.0f);
    EXPECT_EQ(system().pending_camera, nullptr);
    EXPECT_EQ(pushed()[1], "release");
    EXPECT_EQ(shown().commands.back()->held, nullptr);
    EXPECT_EQ(shown().commands[shown().commands.size() - 4]->held, light);
}

} // namespace
