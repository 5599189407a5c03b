// The title's items from their records: grid orders and the cell limit, cells shown or hidden by
// the entries' marks and the page, ids that hidden cells still use up, damaged records, the
// easing curves and the keyframe runs.
#include "front/title/title_items.h"

#include "core/view_rect.h"
#include "foundation/log/log.h"
#include "front/title/title_curves.h"
#include "front/title/cursor_navigation.h"
#include "front/title/title_flags.h"

#include "front/log_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <fstream>
#include <numbers>
#include <sstream>

namespace orvane::test {
namespace {

using front::title_anim_t;
using front::title_item_def_t;

template <std::size_t Size>
void put(char (&field)[Size], const char* text)
{
    std::memset(field, 0, Size);
    std::memcpy(field, text, std::min(Size, std::strlen(text)));
}

// A grid of 100 × 50 cells, 110 × 60 apart, from (10, 20); no pictures, always shown.
title_item_def_t grid(int columns, int rows, int order, int limit = 100)
{
    title_item_def_t r{};
    r.id = 7;
    for (auto& picture : r.pictures)
        put(picture, "*");
    r.columns = columns;
    r.rows = rows;
    r.cell_limit = limit;
    r.order = order;
    r.width = 100;
    r.height = 50;
    r.step_x = 110;
    r.step_y = 60;
    r.x = 10;
    r.y = 20;
    put(r.script, "*");
    put(r.label, "go");
    r.result_id = 1;
    r.right_result_id = -1;
    r.condition = -1;
    return r;
}

title_anim_t anim(int type, int curve, float start, float duration, float p0, float p1 = 0)
{
    title_anim_t a{};
    a.id = 7;
    a.states = 1;
    a.start = start;
    a.duration = duration;
    a.type = type;
    a.curve = curve;
    a.params[0] = p0;
    a.params[1] = p1;
    return a;
}

template <typename Record>
std::vector<std::uint8_t> bytes_of(const std::vector<Record>& records)
{
    std::vector<std::uint8_t> bytes(records.size() * sizeof(Record));
    if (!bytes.empty())
        std::memcpy(bytes.data(), records.data(), bytes.size());
    return bytes;
}

class TitleItems : public testing::Test {
protected:
    void SetUp() override
    {
        log_start();
        front::title_flags() = {};
        front::title_pages() = {};
        core::view_scale() = 1.0;
        core::view_rect() = {0, 0, 1280, 720};
    }
    void TearDown() override
    {
        front::title_flags() = {};
        front::title_pages() = {};
        core::view_rect() = {};
        core::view_scale() = 1.0;
    }

    // Entries a, b, c, d; b seen.
    static void use_entries()
    {
        front::title_flags().names = {"a", "b", "c", "d"};
        front::title_flags().bits = {0, 1, 0, 0};
    }
};

std::vector<std::pair<int, int>> places(const std::vector<front::title_cell_t>& cells)
{
    std::vector<std::pair<int, int>> out;
    for (const auto& cell : cells)
        out.emplace_back(cell.column, cell.row);
    return out;
}

TEST_F(TitleItems, GridOrdersAndTheCellLimit)
{
    using places_t = std::vector<std::pair<int, int>>;
    const struct {
        const char* name;
        title_item_def_t record;
        places_t expected; // (column, row)
    } cases[] = {
        {"row by row", grid(3, 2, 1), {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}},
        {"column by column", grid(3, 2, 2), {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}},
        {"diagonal", grid(3, 2, 3), {{0, 0}, {1, 1}, {1, 1}, {1, 1}, {2, 2}, {2, 2}}},
        {"any other order", grid(3, 2, 9), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {"a limit of 4", grid(3, 2, 1, 4), {{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
        {"no limit", grid(3, 2, 1, 0), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cells = front::title_cells(c.record, -1);
        EXPECT_EQ(places(cells), c.expected);
        for (std::size_t i = 0; i < cells.size(); ++i)
            EXPECT_EQ(cells[i].result_id, 1 + int(i)); // every walked cell is shown here
    }
}

TEST_F(TitleItems, HiddenCellsStillUseUpTheirIdsAndEntries)
{
    use_entries();
    title_item_def_t seen = grid(4, 1, 1);
    seen.result_id = 0; // the first entry's index
    seen.right_result_id = 100;
    seen.condition = 2;
    auto cells = front::title_cells(seen, -1);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].column, 1);
    EXPECT_EQ(cells[0].entry, 1);
    EXPECT_EQ(cells[0].result_id, 1);
    EXPECT_EQ(cells[0].right_result_id, 101);

    // Shown while unseen, and then not for the left button.
    title_item_def_t unseen = seen;
    unseen.condition = 1;
    cells = front::title_cells(unseen, -1);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(places(cells), (std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {3, 0}}));
    for (const auto& cell : cells)
        EXPECT_EQ(cell.result_id, -1);
    EXPECT_EQ(cells[1].right_result_id, 102);
    EXPECT_EQ(cells[1].entry, 2);

    // No entry beyond the list, and an unknown condition shows nothing.
    unseen.result_id = 3;
    EXPECT_EQ(front::title_cells(unseen, -1).size(), 1u);
    seen.condition = 5;
    EXPECT_TRUE(front::title_cells(seen, -1).empty());
}

TEST_F(TitleItems, OnPageZeroTheFirstCellOfAConditionHasNoEntry)
{
    use_entries();
    title_item_def_t record = grid(4, 1, 1);
    record.result_id = 10;
    record.condition = 1;
    // Entries -1 (none: hidden), 0 (unseen), 1 (seen: hidden), 2 (unseen).
    const auto cells = front::title_cells(record, 0);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].column, 1);
    EXPECT_EQ(cells[0].entry, 0);
    EXPECT_EQ(cells[1].column, 3);
    EXPECT_EQ(cells[1].entry, 2);
}

TEST_F(TitleItems, RecordsShowOnTheirPages)
{
    const struct {
        int record_page, page;
        bool shows;
    } cases[] = {{0, -1, true}, {0, 3, true}, {2, 2, true}, {2, 3, false}, {-2, 2, false}, {-2, 3, true}, {-1, -1, true}};
    for (const auto& c : cases)
        EXPECT_EQ(front::title_page_shows(c.record_page, c.page), c.shows) << c.record_page << " on " << c.page;
}

TEST_F(TitleItems, ItemsTakeTheCurrentPageTheViewAndTheirAnimations)
{
    front::title_pages().mode = 0;
    front::set_title_page(2);
    core::view_scale() = 0.5;
    core::view_rect() = {40, 0, 680, 360};
    title_item_def_t on_page = grid(2, 1, 1);
    on_page.page = 2;
    std::memset(on_page.label, 'L', sizeof on_page.label); // unterminated: read within its field
    title_item_def_t elsewhere = grid(1, 1, 1);
    elsewhere.id = 8;
    elsewhere.page = 3;
    title_anim_t other = anim(1, 1, 0, 1, 5);
    other.id = 8;
    const auto anims = bytes_of(std::vector<title_anim_t>{anim(1, 1, 0, 1, 5), other, anim(2, 2, 0, 1, 2)});

    front::title_items_t items;
    ASSERT_TRUE(front::add_title_items_from(items, bytes_of(std::vector<title_item_def_t>{on_page, elsewhere}), anims, "t"));
    ASSERT_EQ(items.size(), 2u);
    const front::title_item_t& second = *items[1];
    // (10 + 110, 20) at half size, beside a 40-pixel bar.
    EXPECT_EQ(second.rect.left, 100);
    EXPECT_EQ(second.rect.top, 10);
    EXPECT_EQ(second.rect.right, 150);
    EXPECT_EQ(second.rect.bottom, 35);
    EXPECT_EQ(second.texture_rects[0].left, 100); // the picture's column
    EXPECT_EQ(second.script, "title");
    EXPECT_EQ(second.label, std::string(32, 'L'));
    EXPECT_EQ(second.result_id, 2);
    ASSERT_EQ(second.animations.size(), 2u);
    EXPECT_EQ(second.animations[1].type, 2);
}

TEST_F(TitleItems, DamagedRecordsAreRefusedOneLogLineEachAndTheRestUsed)
{
    title_item_def_t bad_layer = grid(1, 1, 1);
    bad_layer.layer = 16;
    title_item_def_t huge = grid(100000, 100000, 1, 1 << 30);
    std::vector<std::uint8_t> defs = bytes_of(std::vector<title_item_def_t>{bad_layer, huge, grid(1, 1, 1)});
    defs.resize(defs.size() + 10); // a short tail
    title_anim_t bad_curve = anim(1, 23, 0, 1, 5);
    title_anim_t negative_curve = anim(1, -1, 0, 1, 5);
    const auto anims = bytes_of(std::vector<title_anim_t>{bad_curve, negative_curve, anim(4, 1, 0, 1, 0.5f)});

    front::title_items_t items;
    ASSERT_TRUE(front::add_title_items_from(items, defs, anims, "damaged"));
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0]->animations.size(), 1u);
    EXPECT_EQ(items[0]->animations[0].type, 4);
    const std::string log = log_text();
    EXPECT_NE(log.find("Title: damaged: item record 0 refused: layer 16"), std::string::npos);
    EXPECT_NE(log.find("Title: damaged: item record 1 refused"), std::string::npos);
    EXPECT_NE(log.find("Title: damaged: animation record 0 refused: curve 23."), std::string::npos);
    EXPECT_NE(log.find("Title: damaged: animation record 1 refused: curve -1."), std::string::npos);
    EXPECT_NE(log.find("Title: damaged: 10 bytes after the last whole record ignored."), std::string::npos);
}

TEST_F(TitleItems, CellsBeyondThirtyTwoBitsAreRefusedAndTheEdgeKept)
{
    constexpr int top = INT32_MAX, bottom = INT32_MIN;
    const struct {
        const char* name;
        std::function<void(title_item_def_t&)> damage;
        bool refused;
    } cases[] = {
        {"the last column's left", [](title_item_def_t& r) { r.step_x = top / 2; }, true},
        {"the last column's right", [](title_item_def_t& r) { r.x = top - 100 - 2 * 110 + 1; }, true},
        {"the last column's right on the edge", [](title_item_def_t& r) { r.x = top - 100 - 2 * 110; }, false},
        {"a row going up", [](title_item_def_t& r) { r.y = -100, r.step_y = bottom; }, true},
        {"a picture's column", [](title_item_def_t& r) { r.sources[2][0] = top - 250; }, true},
        {"a tall cell's picture row", [](title_item_def_t& r) { r.height = top / 2 + 1; }, true},
        {"the result id", [](title_item_def_t& r) { r.result_id = top - 4; }, true},
        {"the last result id on the edge", [](title_item_def_t& r) { r.result_id = top - 5; }, false},
        {"the right id", [](title_item_def_t& r) { r.right_result_id = top; }, true},
        {"the first result id below", [](title_item_def_t& r) { r.result_id = bottom; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        title_item_def_t record = grid(3, 2, 1); // columns 0..2, rows 0..1, ids first..first + 5
        c.damage(record);
        log_start();
        const auto kept = front::read_title_item_defs(bytes_of(std::vector<title_item_def_t>{record}), "far");
        EXPECT_EQ(kept.empty(), c.refused);
        EXPECT_EQ(log_text().find("Title: far: item record 0 refused: cell positions or ids beyond 32 bits.") !=
                      std::string::npos,
                  c.refused);
    }

    // On the edge the cells keep their ids; a scaled view stops at the screen limit, where the
    // cursor still works out centres and distances between them.
    title_item_def_t edge = grid(3, 1, 1);
    edge.x = top - 100 - 2 * 110;
    edge.y = bottom;
    edge.result_id = top - 2;
    core::view_scale() = 2.0;
    front::title_items_t items;
    ASSERT_TRUE(front::add_title_items_from(items, bytes_of(std::vector<title_item_def_t>{edge}), {}, "edge"));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->result_id, top);
    EXPECT_EQ(items[2]->rect.left, front::title_screen_limit);
    EXPECT_EQ(items[2]->rect.right, front::title_screen_limit);
    EXPECT_EQ(items[2]->rect.top, -front::title_screen_limit);
    EXPECT_EQ(items[2]->texture_rects[0].right, 3 * 100);
    front::CCursor cursor;
    cursor.add_target({0, 0, 10, 10}, 0);
    for (const auto& item : items)
        cursor.add_target(item->rect, 0);
    cursor.link_neighbours();
    EXPECT_EQ(cursor.targets[3].x, front::title_screen_limit);
    EXPECT_EQ(cursor.targets[3].y, -front::title_screen_limit);
}

TEST(TitleCurves, EveryCurveAtItsEndsAndTwoInnerPoints)
{
    constexpr double pi = std::numbers::pi;
    const auto tri = [](double t) { return 2 * std::min(t, 1 - t); };
    const std::function<double(double)> expected[front::title_curve_count] = {
        [](double) { return 1.0; },
        [](double t) { return t; },
        [&](double t) { return std::sin(t * pi / 2); },
        [&](double t) { return (std::cos((1 - t) * pi) + 1) / 2; },
        [](double t) { return std::sqrt(t); },
        [](double t) { return std::pow(t, 0.25); },
        [](double t) { return std::pow(t, 0.125); },
        [](double t) { return std::pow(t, 0.0625); },
        [](double) { return 1.0; }, // pow(1, t)
        [](double t) { return t * t; },
        [](double t) { return t * t * t; },
        [](double t) { return t * t * t * t; },
        [&](double t) { return tri(t); },
        [&](double t) { return std::sin(t * pi); },
        [&](double t) { return (std::cos((2 * t - 1) * pi) + 1) / 2; },
        [&](double t) { return std::sqrt(tri(t)); },
        [&](double t) { return std::pow(tri(t), 0.25); },
        [&](double t) { return std::pow(tri(t), 0.125); },
        [&](double t) { return std::pow(tri(t), 0.0625); },
        [](double) { return 1.0; }, // pow(1, tri(t))
        [&](double t) { return std::pow(tri(t), 2); },
        [&](double t) { return std::pow(tri(t), 3); },
        [&](double t) { return std::pow(tri(t), 4); },
    };
    for (int curve = 0; curve < front::title_curve_count; ++curve)
        for (const double t : {0.0, 0.25, 0.7, 1.0})
            EXPECT_NEAR(front::title_curve(curve, float(t)), expected[curve](t), 1e-5) << "curve " << curve << " at " << t;
}

TEST_F(TitleItems, KeyframeRunsPlayOneAfterAnother)
{
    front::title_item_t item;
    // A 2-second move reaches half way after a second and holds there; the 0.5-second move after
    // it waits for it; a pressed-only scale never applies in the normal state.
    item.animations = {anim(1, 1, 0, 2, 100), anim(1, 1, 0, 0.5f, 0, 40), anim(2, 1, 0, 4, 3, 3)};
    item.animations[2].states = 2;

    front::advance_title_animations(item, 1.0);
    EXPECT_FLOAT_EQ(front::title_item_pose(item, front::item_normal).dx, 50);
    EXPECT_FLOAT_EQ(front::title_item_pose(item, front::item_normal).dy, 0);
    EXPECT_FLOAT_EQ(front::title_item_pose(item, front::item_normal).sx, 1);
    EXPECT_FLOAT_EQ(front::title_item_pose(item, front::item_pressed).sx, 1.5f);
    front::advance_title_animations(item, 0.5);
    EXPECT_FLOAT_EQ(front::title_item_pose(item, front::item_normal).dx, 50);
    // The first ends at 2 s; the second, whose own time ran on, is then past its end too.
    front::advance_title_animations(item, 0.5);
    EXPECT_EQ(item.animations[0].duration, 0);
    EXPECT_EQ(item.animations[1].duration, 0);
    const front::title_pose_t done = front::title_item_pose(item, front::item_normal);
    EXPECT_FLOAT_EQ(done.dx, 0);
    EXPECT_FLOAT_EQ(done.dy, 0);

    front::title_item_t faded;
    title_anim_t colour = anim(4, 1, 0, 0.5f, 0.5f, 1);
    colour.params[2] = 0;
    colour.params[3] = 1;
    colour.reverse = 1;
    faded.animations = {colour};
    front::advance_title_animations(faded, 0.125); // p = 0.25, reversed 0.75
    const auto pose = front::title_item_pose(faded, front::item_hovered);
    EXPECT_FLOAT_EQ(pose.colour[0], 1 - 0.5f * 0.75f);
    EXPECT_FLOAT_EQ(pose.colour[2], 0.25f);
    EXPECT_FLOAT_EQ(pose.colour[3], 1);
}

} // namespace
} // namespace orvane::test
