// The operation guide: its layout at two display sizes, its boxes and grid lines, the squeeze of
// wide cell texts, the alpha on its colours, and the script guides' list: shown at once, fading
// (faster under fast-forward), cross-fading, reset at once, and the presentation port's calls.
#include "facade_fixture.h"

#include "core/view_rect.h"
#include "data/record/game_record.h"
#include "foundation/runtime/clock.h"
#include "interface/commands/presentation/presentation_port.h"
#include "interface/hud/boxes/manual_draw.h"
#include "interface/hud/boxes/operation_guides.h"
#include "platform/dinput/dik.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;
using namespace orvane::test;
using Interface::manual_draw_t;
using Interface::manual_layout_t;

namespace {

constexpr float unset = std::numeric_limits<float>::quiet_NaN();

TEST(ManualLayout, SizesScaleWithTheDisplayAndTheTableStaysCentred)
{
    // Each size is the 1280 x 720 one times s, rounded; the free space is split half and half
    // across and at `vertical` down, then rounded.
    const struct {
        int screen_w, screen_h;
        float vertical;
        float first, column, row, x, y;
        float frame, grid;
        int font;
    } cases[] = {
        // s = 1: width 1136, height 520; y = 200 * 0.55.
        {1280, 720, 0.55f, 200, 312, 40, 72, 110, 3, 1, 20},
        {1280, 720, unset, 200, 312, 40, 72, 110, 3, 1, 20},
        {1280, 720, 0.0f, 200, 312, 40, 72, 0, 3, 1, 20},
        // s = 1.5: width 1704, height 780; y = 300 * 0.55; the frame 2 * floor(2.8125) + 1.
        {1920, 1080, 0.55f, 300, 468, 60, 108, 165, 5, 1, 30},
        // s = 1 in a wider screen: the display rectangle starts at 160.
        {1600, 720, 0.55f, 200, 312, 40, 232, 110, 3, 1, 20},
        // s = 0.8: 160, 249.6 -> 250, 32; width 910, height 416; x = (1024 - 910) / 2 = 57;
        // y = 160 * 0.3 = 48.
        {1024, 576, 0.3f, 160, 250, 32, 57, 48, 3, 1, 16},
    };
    for (const auto& c : cases) {
        const core::letterbox_geometry_t box = core::compute_letterbox(c.screen_w, c.screen_h);
        const manual_layout_t l = manual_layout_t::compute(box.scale, box.rect, c.vertical);
        const std::string name = std::to_string(c.screen_w) + "x" + std::to_string(c.screen_h);
        EXPECT_EQ(l.first_width, c.first) << name;
        EXPECT_EQ(l.column_width, c.column) << name;
        EXPECT_EQ(l.row_height, c.row) << name;
        EXPECT_EQ(l.width, 3 * c.column + c.first) << name;
        EXPECT_EQ(l.height, 13 * c.row) << name;
        EXPECT_EQ(l.x, c.x) << name;
        EXPECT_EQ(l.y, c.y) << name;
        EXPECT_EQ(l.x_end, c.x + l.width) << name;
        EXPECT_EQ(l.y_end, c.y + l.height) << name;
        EXPECT_EQ(l.backdrop.left, LONG(c.x)) << name;
        EXPECT_EQ(l.backdrop.bottom, LONG(c.y + l.height)) << name;
        EXPECT_EQ(l.frame_width, c.frame) << name;
        EXPECT_EQ(l.grid_width, c.grid) << name;
        EXPECT_EQ(l.font_size, c.font) << name;
    }
}

TEST(CellPlacement, AWideTextIsSqueezedAndANarrowOneCentredAtScaleOne)
{
    // A cell of 312 x 40 at (100, 50).
    const auto narrow = Interface::cell_placement_t::of(100, 50, 312, 40, 100, 20);
    EXPECT_EQ(narrow.scale_x, 1.0f);
    EXPECT_EQ(narrow.scale_y, 1.0f);
    EXPECT_EQ(narrow.x, 100 + 156 - 50);
    EXPECT_EQ(narrow.y, 50 + 20 - 10);

    const auto wide = Interface::cell_placement_t::of(100, 50, 312, 40, 400, 20);
    EXPECT_FLOAT_EQ(wide.scale_x, 312 * 0.97f / 400);
    EXPECT_FLOAT_EQ(wide.scale_y, std::sqrt(wide.scale_x));
    EXPECT_GT(wide.scale_y, wide.scale_x) << "squeezed less in height";
    EXPECT_EQ(wide.x, int(100 + 156 - 200 * wide.scale_x));
    EXPECT_EQ(wide.y, int(50 + 20 - 10 * wide.scale_y));

    // Exactly 97 % of the cell stays at scale 1; an empty text sits in the middle.
    EXPECT_EQ(Interface::cell_placement_t::of(0, 0, 200, 40, 194, 20).scale_x, 1.0f);
    EXPECT_EQ(Interface::cell_placement_t::of(0, 0, 200, 40, 0, 0).x, 100);
}

class OperationGuide : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        core::apply_letterbox(1280, 720);
        set_clock_source([this] { return now; });
        Interface::operation_guides().clear();
    }
    void TearDown() override
    {
        Interface::operation_guides().clear();
        set_clock_source(nullptr);
        core::apply_letterbox(0, 0);
        FacadeTest::TearDown();
    }
    // One draw pass of the scenario `seconds` after the previous one.
    void pass(double seconds)
    {
        now += seconds;
        Interface::step_operation_guides();
    }
    manual_draw_t& guide(std::size_t index) { return *Interface::operation_guides().at(index); }

    double now = 100;
};

TEST_F(OperationGuide, TheBoxesAndSeparatorsOfTheTable)
{
    const manual_draw_t table(0.55f, 0);
    // The header band, the first column below it, the rest: corners and tints.
    const struct {
        float left, top, right, bottom;
        D3DCOLOR tint;
    } quads[] = {{72, 110, 1208, 150, 0xB300000E}, {72, 150, 272, 630, 0xB3113172}, {272, 150, 1208, 630, 0xB3222121}};
    for (std::size_t q = 0; q < 3; ++q) {
        float xs[3] = {}, ys[3] = {};
        for (std::size_t t = 0; t < 3; ++t) {
            const auto& v = table.vertices[table.indices[q * 6 + t]];
            xs[t] = v.x;
            ys[t] = v.y;
            EXPECT_EQ(v.colour, quads[q].tint);
            EXPECT_EQ(v.rhw, 1.0f);
        }
        EXPECT_EQ(*std::min_element(xs, xs + 3), quads[q].left) << q;
        EXPECT_EQ(*std::max_element(xs, xs + 3), quads[q].right) << q;
        EXPECT_EQ(*std::min_element(ys, ys + 3), quads[q].top) << q;
        EXPECT_EQ(*std::max_element(ys, ys + 3), quads[q].bottom) << q;
    }
    EXPECT_EQ(table.frame_points.front(), table.frame_points.back());
    EXPECT_EQ(table.frame_points[2], (D3DXVECTOR2{1208, 630}));
    // Three vertical separators, down, up, down.
    const std::vector<D3DXVECTOR2> verticals{{272, 110}, {272, 630}, {584, 630}, {584, 110}, {896, 110}, {896, 630}};
    EXPECT_EQ(table.grid_points[0], verticals);
    // Twelve horizontal ones, across and back.
    ASSERT_EQ(table.grid_points[1].size(), 24u);
    EXPECT_EQ(table.grid_points[1][0], (D3DXVECTOR2{72, 150}));
    EXPECT_EQ(table.grid_points[1][3], (D3DXVECTOR2{72, 190}));
    EXPECT_EQ(table.grid_points[1][23], (D3DXVECTOR2{72, 590}));
}

TEST_F(OperationGuide, TheAlphaReachesVerticesLinesAndTexts)
{
    manual_draw_t table(0.55f, 0);
    table.alpha = 0.5;
    table.apply_alpha();
    EXPECT_EQ(table.vertices[0].colour, 0x5900000Eu) << "179 * 0.5 truncated";
    EXPECT_EQ(table.vertices[4].colour, 0x59113172u);
    EXPECT_EQ(table.colour, 0x7FFFFFFFu);
    EXPECT_EQ(table.row_style.colour, 0x7FFFFFFFu);
    EXPECT_EQ(table.header_style.colour, 0x7FFFFFFFu);
    EXPECT_EQ(table.row_style.flags, 0x10C00u);
}

TEST_F(OperationGuide, ShownAtOnceThenFadingOutOverItsTime)
{
    Interface::set_operation_guide(true, 0.55f, 0);
    ASSERT_EQ(Interface::operation_guides().size(), 1u);
    EXPECT_TRUE(Interface::operation_guide_shown());
    EXPECT_EQ(guide(0).alpha, 1.0);
    EXPECT_EQ(guide(0).layout.y, 110) << "55 % of the free height";
    pass(0.1);

    Interface::set_operation_guide(false, 0, 0.5);
    EXPECT_FALSE(Interface::operation_guide_shown());
    pass(0.2); // the first pass after hiding starts the clock
    EXPECT_EQ(guide(0).alpha, 1.0);
    pass(0.25);
    EXPECT_DOUBLE_EQ(guide(0).alpha, 0.5);
    pass(0.3);
    EXPECT_TRUE(Interface::operation_guides().empty()) << "faded out and dropped";
}

TEST_F(OperationGuide, FastForwardFadesFiveTimesAsFast)
{
    Interface::set_operation_guide(true, 0.55f, 0);
    Interface::set_operation_guide(false, 0, 0.5);
    pass(0);
    input.keys[DIK_LCONTROL] = true;
    pass(0.05);
    EXPECT_NEAR(guide(0).alpha, 0.5, 1e-9);
    pass(0.051);
    EXPECT_TRUE(Interface::operation_guides().empty());
}

TEST_F(OperationGuide, ANewGuideCrossFadesWithTheShownOne)
{
    Interface::set_operation_guide(true, 0.55f, 0.5);
    EXPECT_EQ(guide(0).alpha, 0.0) << "fading in";
    pass(0);
    pass(0.5);
    EXPECT_EQ(guide(0).alpha, 1.0);
    EXPECT_FALSE(guide(0).fading);

    Interface::set_operation_guide(true, 0.2f, 0.5);
    ASSERT_EQ(Interface::operation_guides().size(), 2u);
    EXPECT_FALSE(guide(0).shown);
    EXPECT_TRUE(guide(1).shown);
    pass(0);
    pass(0.25);
    EXPECT_DOUBLE_EQ(guide(0).alpha, 0.5);
    EXPECT_DOUBLE_EQ(guide(1).alpha, 0.5);
    pass(0.25);
    ASSERT_EQ(Interface::operation_guides().size(), 1u);
    EXPECT_EQ(guide(0).alpha, 1.0);
    EXPECT_EQ(guide(0).layout.y, 40) << "20 % of the free height";
}

TEST_F(OperationGuide, AResetHidesEveryGuideAtOnceAsTheGameDataResetDoes)
{
    for (const bool by_game_data : {false, true}) {
        Interface::set_operation_guide(true, 0.55f, 0.5);
        pass(0);
        pass(0.5);
        Interface::set_operation_guide(true, 0.55f, 0);
        ASSERT_EQ(Interface::operation_guides().size(), 2u);
        if (by_game_data)
            data::clear_game_data();
        else
            Interface::reset_operation_guide();
        EXPECT_FALSE(Interface::operation_guide_shown());
        for (const auto& one : Interface::operation_guides())
            EXPECT_EQ(one->alpha, 0.0);
        pass(0);
        EXPECT_TRUE(Interface::operation_guides().empty());
    }
}

TEST_F(OperationGuide, ThePresentationPortAnswersTheScriptsGuideCalls)
{
    Interface::install_presentation();
    battle::presentation_port_t& port = battle::presentation_port();
    port.set_operation_guide(true, unset, 0.0f);
    EXPECT_TRUE(port.operation_guide_shown());
    EXPECT_EQ(guide(0).layout.y, 110) << "an unset place is 55 %";
    port.reset_operation_guide();
    EXPECT_FALSE(port.operation_guide_shown());
    battle::install_presentation_port(nullptr);
}

} // namespace
