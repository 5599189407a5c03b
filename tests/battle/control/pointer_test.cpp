#include "battle/control/controller_fixture.h"

#include "battle/control/pointer.h"
#include "battle/stratum/grid_world.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "core/tracemode.h"
#include "device/d3d/app/screen_projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr float nan_f = std::numeric_limits<float>::quiet_NaN();
constexpr float pi = std::numbers::pi_v<float>;

// Straight down onto the floor, 16 world units either side of the origin across the screen,
// in powers of two so that picking lands exactly on the point projected.
D3DScreenProjection top_down_camera()
{
    D3DScreenProjection camera;
    camera.view_projection = D3DXMATRIX(1.0f / 16, 0, 0, 0,
                                        0, 0, -1.0f / 128, 0,
                                        0, 1.0f / 16, 0, 0,
                                        0, 0, 0.5f, 1);
    camera.viewport = {0, 0, 1280, 720, 0.0f, 1.0f};
    return camera;
}

// A low perspective camera over the origin: the upper part of the screen shows the sky.
D3DScreenProjection low_camera()
{
    D3DXMATRIX view, projection;
    const D3DXVECTOR3 eye{0, 10, -100}, at{0, 0, 0}, up{0, 1, 0};
    D3DXMatrixLookAtLH(&view, &eye, &at, &up);
    D3DXMatrixPerspectiveFovLH(&projection, pi / 4, 16.0f / 9.0f, 1.0f, 1000.0f);
    return {view * projection, {0, 0, 1280, 720, 0.0f, 1.0f}};
}

D3DXVECTOR2 screen_of(const D3DScreenProjection& camera, stratum::grid_point grid)
{
    const D3DXVECTOR3 screen = camera.project(stratum::point_to_world(grid));
    return {screen.x, screen.y};
}

std::string text_of(void (*fill)(const battle::pointer_t&, string_t&), const battle::pointer_t& pointer)
{
    string_t out;
    fill(pointer, out);
    return out.chars();
}

class Pointer : public ControllerTest {
protected:
    // The floor is 6 x 3 cells with the player at (1, 1).
    battle::pointer_t picked_at(stratum::grid_point grid, bool with_player = true)
    {
        battle::pointer_t pointer;
        pointer.update(screen_of(camera, grid), true, &camera, 1280, 720, with_player ? &player() : nullptr);
        return pointer;
    }

    std::string grid_text(const battle::pointer_t& pointer)
    {
        string_t out;
        battle::debug_text_grid(pointer, system(), out);
        return out.chars();
    }

    D3DScreenProjection camera = top_down_camera();
};

TEST_F(Pointer, PicksTheCellAndItsDirectionFromThePlayer)
{
    struct case_t {
        stratum::grid_point grid;
        stratum::cell_pos cell;
        float angle;
        std::int32_t direction;
    };
    const case_t cases[] = {
        {{1, 1}, {1, 1}, nan_f, -1},            // the player's own cell centre
        {{2, 1}, {2, 1}, pi / 2, 2},            // one cell east
        {{1, 0}, {1, 0}, 0, 0},                 // one cell north
        {{0, 2}, {0, 2}, pi * 1.25f, 5},        // south-west
        {{1.25f, 1}, {1, 1}, pi / 2, 2},        // inside the player's cell: the exact point counts
        {{1, 0.75f}, {1, 1}, 0, 0},             // likewise to the north
        {{2.4f, 1.45f}, {2, 1}, pi / 2, 2},     // elsewhere the cell counts, not the point
        {{2.5f, 1}, {2, 1}, pi / 2, 2},         // halves go to the even cell
        {{3.5f, 1}, {4, 1}, pi / 2, 2},
        {{9, 1}, {9, 1}, pi / 2, 2},            // off the floor still has a cell
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grid.x << ',' << c.grid.y);
        const battle::pointer_t pointer = picked_at(c.grid);
        EXPECT_FLOAT_EQ(pointer.world.y, 0.0f);
        EXPECT_FLOAT_EQ(pointer.grid.x, c.grid.x);
        EXPECT_FLOAT_EQ(pointer.grid.y, c.grid.y);
        EXPECT_EQ(pointer.cell, c.cell);
        EXPECT_EQ(pointer.centre, stratum::grid_point(1, 1));
        EXPECT_FLOAT_EQ(pointer.offset.x, c.grid.x - 1);
        EXPECT_FLOAT_EQ(pointer.offset.y, c.grid.y - 1);
        if (std::isnan(c.angle))
            EXPECT_TRUE(std::isnan(pointer.angle)) << pointer.angle;
        else
            EXPECT_FLOAT_EQ(pointer.angle, c.angle);
        EXPECT_EQ(pointer.direction, c.direction);
    }
}

TEST_F(Pointer, WithoutAPlayerThereIsNoDirection)
{
    battle::pointer_t pointer = picked_at({1, 1});
    pointer.update(screen_of(camera, {2, 1}), true, &camera, 1280, 720, nullptr);
    EXPECT_EQ(pointer.cell, stratum::cell_pos(2, 1));
    EXPECT_TRUE(std::isnan(pointer.centre.x) && std::isnan(pointer.centre.y));
    EXPECT_EQ(pointer.offset, D3DXVECTOR2(0, 0));
    EXPECT_EQ(pointer.offset_cell, stratum::cell_pos(0, 0));
    EXPECT_TRUE(std::isnan(pointer.angle));
    EXPECT_EQ(pointer.direction, -1);
}

// The sky has no floor: the far end of the ray stands in for it. Below the horizon the ray
// meets the floor itself.
TEST_F(Pointer, ARayMissingTheFloorGivesItsFarPoint)
{
    camera = low_camera();
    battle::pointer_t pointer;
    pointer.update({640, 5}, true, &camera, 1280, 720, &player());
    D3DXVECTOR3 far_point;
    const D3DXVECTOR3 far_screen{640, 5, 1};
    D3DXVec3Unproject(&far_point, &far_screen, &camera.viewport, nullptr, nullptr, &camera.view_projection);
    EXPECT_GT(pointer.world.y, 0.0f);
    EXPECT_NEAR(pointer.world.x, far_point.x, 1e-3f);
    EXPECT_NEAR(pointer.world.y, far_point.y, 1e-3f);
    EXPECT_NEAR(pointer.world.z, far_point.z, 1e-2f);

    pointer.update({640, 360}, true, &camera, 1280, 720, &player());
    EXPECT_NEAR(pointer.world.x, 0.0f, 1e-3f);
    EXPECT_NEAR(pointer.world.y, 0.0f, 1e-3f);
    EXPECT_NEAR(pointer.world.z, 0.0f, 1e-2f);
}

TEST_F(Pointer, WithoutACameraNothingIsPicked)
{
    battle::pointer_t pointer;
    pointer.update({640, 360}, true, nullptr, 1280, 720, &player());
    EXPECT_TRUE(std::isnan(pointer.world.x) && std::isnan(pointer.grid.x) && std::isnan(pointer.grid.y));
    EXPECT_EQ(pointer.cell, stratum::unset_cell_pos);
    EXPECT_TRUE(std::isnan(pointer.angle));
    EXPECT_EQ(pointer.direction, -1);
}

// Outside the view rectangle the pointer may still be on the logical screen, whose size the
// display set-up chooses.
TEST_F(Pointer, InViewCountsTheLogicalScreen)
{
    struct case_t {
        D3DXVECTOR2 cursor;
        bool in_window;
        std::int32_t width, height;
        bool in_view;
    };
    const case_t cases[] = {
        {{100.5f, 100.5f}, true, 1280, 720, true},
        {{1279.5f, 719.5f}, false, 1280, 720, true},
        {{0.0f, 0.0f}, false, 1280, 720, true},
        {{1280.5f, 10.5f}, false, 1280, 720, false},
        {{10.5f, 720.5f}, false, 1280, 720, false},
        {{-0.5f, 10.5f}, false, 1280, 720, false},
        {{700.5f, 500.5f}, false, 800, 600, true},
        {{900.5f, 500.5f}, false, 800, 600, false},
        {{-20.5f, -20.5f}, true, 800, 600, true}, // the window's own flag wins
    };
    for (const case_t& c : cases) {
        battle::pointer_t pointer;
        pointer.update(c.cursor, c.in_window, &camera, c.width, c.height, &player());
        EXPECT_EQ(pointer.screen, c.cursor);
        EXPECT_EQ(pointer.in_window, c.in_window) << c.cursor.x << ',' << c.cursor.y;
        EXPECT_EQ(pointer.in_view, c.in_view) << c.cursor.x << ',' << c.cursor.y;
    }
}

TEST_F(Pointer, DebugTextsOfAFreshRecordShowTheUnsetValues)
{
    const battle::pointer_t pointer;
    EXPECT_EQ(text_of(battle::debug_text_pointer, pointer), "OffScreen world(nan,nan,nan) screen(nan,nan)");
    EXPECT_EQ(text_of(battle::debug_text_position, pointer), "grid(nan,nan) internal(nan,nan:-1) offset(0,0) dir(nan)");
    EXPECT_EQ(grid_text(pointer),
              "grid(-2147483648,-2147483648) internal(-2147483648,-2147483648:-1) offset(0,0) dir(Unknown) turn(1:1:0)");
}

TEST_F(Pointer, DebugTextsShowThePickWithoutTheBorder)
{
    battle::pointer_t pointer = picked_at({2, 1});
    EXPECT_EQ(text_of(battle::debug_text_pointer, pointer), "On Screen world(-5,0,-2.5) screen(440,416.25)");
    EXPECT_EQ(text_of(battle::debug_text_position, pointer), "grid(0,-1) internal(2,1:8) offset(1,0) dir(90)");
    EXPECT_EQ(grid_text(pointer), "grid(0,-1) internal(2,1:8) offset(1,0) dir(East) turn(1:1:0)");

    pointer.in_window = false;
    pointer.in_view = true;
    pointer.direction = 7;
    system().en_turns = 4;
    system().pc_turns = 3;
    system().ex_turns = 2;
    system().tw_turns = 5;
    EXPECT_EQ(text_of(battle::debug_text_pointer, pointer), "on screen world(-5,0,-2.5) screen(440,416.25)");
    EXPECT_EQ(grid_text(pointer), "grid(0,-1) internal(2,1:8) offset(1,0) dir(NW) turn(4:3:2-5)");
}

// The controller starts with a fresh record and shows its three lines while it lives.
TEST_F(Pointer, TheControllerRegistersTheDebugTextsOfItsRecord)
{
    battle::main_t& made_controller = controller();
    EXPECT_EQ(made_controller.pointer->direction, -1);
    EXPECT_EQ(made_controller.pointer->cell, stratum::unset_cell_pos);
    ASSERT_EQ(made_controller.debug_texts.size(), 3u);
    made_controller.pointer->update(screen_of(camera, {2, 1}), true, &camera, 1280, 720, &player());

    std::vector<std::weak_ptr<void>> handles;
    std::vector<std::string> lines;
    for (const auto& handle : made_controller.debug_texts) {
        handles.push_back(handle);
        lines.push_back(std::static_pointer_cast<tracemode::supplier_t>(handle)->line(0));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"On Screen world(-5,0,-2.5) screen(440,416.25)",
                                               "grid(0,-1) internal(2,1:8) offset(1,0) dir(90)",
                                               "grid(0,-1) internal(2,1:8) offset(1,0) dir(East) turn(1:1:0)"}));

    made.lock()->suicide();
    for (const auto& handle : handles)
        EXPECT_TRUE(handle.expired());
}

} // namespace
