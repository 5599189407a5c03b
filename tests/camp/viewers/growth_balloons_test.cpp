#include "camp/viewers/growth_balloons.h"
#include "camp/viewers/unit_figure.h"
#include "balloon_contents_fixture.h"
#include "battle/kit/config_fixture.h"
#include "core/view_rect.h"
#include "data/party/valets.h"
#include "data/rules/derived_passives.h"
#include "ui/menu2/balloon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane::camp::test {
namespace balloons {

constexpr std::int32_t rat = 110;
constexpr D3DCOLOR black = 0xFF000000, grey = 0xFFA0A0A0, blue = 0xFF3F7FFF, red = 0xFFFF3F3F, green = 0xFF3F7F3F;

// A row as "colour: cell|cell|cell" (the colour in hex).
std::string row_text(const balloon_row_t& row)
{
    char colour[16];
    std::snprintf(colour, sizeof colour, "%08X", row.colour);
    std::string text = std::string(colour) + ":";
    for (const balloon_cell_t& cell : row.cells)
        text += cell.text + "|";
    return text;
}

std::vector<std::string> rows_of(const balloon_table_t& table)
{
    std::vector<std::string> rows;
    for (const balloon_row_t& row : table.rows)
        rows.push_back(row_text(row));
    return rows;
}

std::string coloured(D3DCOLOR colour, const std::string& cells)
{
    return row_text({{}, colour, 0, false}) + cells;
}

class GrowthBalloonsTest : public BalloonContentsTest {
protected:
    void SetUp() override
    {
        BalloonContentsTest::SetUp();
        orvane::test::write_config_entries({{190, "5"}, {191, "10"}, {193, "0"}, {195, "30"}, {197, "40"}});
        set_text(0, 81, {"Youriki"});
        set_text(0, 221, {"*"});
        set_text(0, 227, {"%s youkon"});
        set_text(0, 157, {"Locked"});
        for (std::int32_t slot = 1; slot <= 3; ++slot)
            for (std::int32_t i = 1; i <= 5; ++i)
                set_text(1, data::youkon_line_passive_id(slot, i),
                         {"", (std::to_string(slot) + "." + std::to_string(i)).c_str()});
        for (const auto& [id, name] : std::map<std::int32_t, const char*>{
                 {0x2C020001, "One"}, {0x2C020002, "Two"}, {0x2C020003, "Three"}, {0x2C020005, "Five"}})
            set_text(1, id, {name});
        tables({item_row(rat, 1)}, {});
        info::master_table().unload();
        info::masterinf_t master{};
        master.unit_id = rat;
        const info::master_entry_t entries[] = {{0x2C020001, 0x7FFF, 1, 0}, {0x2C020002, 0x7FFF, 2, 0},
                                                {0x2C020003, 0x7FFF, 3, 0}, {0x2C020005, 0x7FFF, 5, 0}};
        std::copy(std::begin(entries), std::end(entries), master.entries);
        files.push_back(std::make_unique<orvane::test::data_folder_file>(
            "btMaster", orvane::test::fld_table_bytes(std::vector{master})));
        data::get_or_add_valet(rat)->youkon = {0, 3, 2, 0};
        saved_scale = core::view_scale();
        saved_rect = core::view_rect();
    }
    void TearDown() override
    {
        core::view_scale() = saved_scale;
        core::view_rect() = saved_rect;
        info::master_table().unload();
        BalloonContentsTest::TearDown();
        orvane::test::write_config_entries({});
    }

    balloon_table_t table{1.0, nullptr};
    double saved_scale = 1.0;
    core::view_rect_t saved_rect;
};

TEST_F(GrowthBalloonsTest, TableSizesFollowTheViewScale)
{
    struct case_t {
        double scale;
        int font_size, line_height, width, margin;
    };
    for (const case_t& c : {case_t{1.0, 20, 24, 240, 0}, case_t{1.5, 30, 36, 360, 4}, case_t{0.75, 15, 18, 180, -2}}) {
        const balloon_table_t sized(c.scale, nullptr);
        EXPECT_EQ(sized.font_size, c.font_size) << c.scale;
        EXPECT_EQ(sized.line_height, c.line_height) << c.scale;
        EXPECT_EQ(sized.width, c.width) << c.scale;
        EXPECT_EQ(sized.margin, c.margin) << c.scale;
    }
}

TEST_F(GrowthBalloonsTest, MeasuringWidensColumnsOnlyForRowsInColumns)
{
    table.add_heading(30, "A very long heading");
    table.add_row(24, black, "text", number_cell(12345));
    table.add_count_row(24, black, "**", "line", 7);
    table.measure([](const std::string& text) { return int(text.size()) * 10; });
    EXPECT_EQ(table.column_widths, (std::vector<int>{20, 50, 40}));
    EXPECT_EQ(table.total_height, 78);
    EXPECT_EQ(table.rows[0].cells[1].width, 190);
    EXPECT_EQ(table.rows[1].cells[0].width, 0);
}

TEST_F(GrowthBalloonsTest, OneYoukonSlotMarksTheLastLineAGainTakesOrTheFirstALossGives)
{
    add_youkon_rows(table, rat, 1, nullptr, 1);
    EXPECT_EQ(rows_of(table), (std::vector<std::string>{
                                  coloured(green, "|Dmg youkon||"), coloured(black, "*|1|1.1|"),
                                  coloured(black, "*|2|1.2|"), coloured(blue, "*|3|1.3|"), coloured(grey, "*|4|1.4|"),
                                  coloured(grey, "*|5|1.5|")}));

    balloon_table_t lost(1.0, nullptr);
    const std::int32_t changes[4] = {0, -1, 0, 0};
    add_youkon_rows(lost, rat, 1, changes, -1);
    std::vector<D3DCOLOR> colours;
    for (const balloon_row_t& row : lost.rows)
        colours.push_back(row.colour);
    EXPECT_EQ(colours, (std::vector<D3DCOLOR>{green, black, black, red, grey, grey}));
}

TEST_F(GrowthBalloonsTest, AllYoukonSlotsShowWhatEachChangeGainsOrLoses)
{
    const std::int32_t changes[4] = {0, 0, -1, 1};
    add_youkon_rows(table, rat, 4, changes, 0);
    EXPECT_EQ(rows_of(table),
              (std::vector<std::string>{coloured(green, "|Dmg youkon||"), coloured(black, "*|1|1.1|"),
                                        coloured(black, "*|2|1.2|"), coloured(black, "*|3|1.3|"),
                                        coloured(green, "|Mag youkon||"), coloured(black, "*|1|2.1|"),
                                        coloured(red, "*|2|2.2|"), coloured(green, "|Heal youkon||"),
                                        coloured(blue, "*|1|3.1|")}));
    // The last row before each later heading is 2/5 of a line taller.
    EXPECT_EQ(table.rows[3].height, table.line_height + 2 * table.line_height / 5);
    EXPECT_EQ(table.rows[6].height, table.line_height + 2 * table.line_height / 5);
    EXPECT_EQ(table.rows[8].height, table.line_height);
    EXPECT_EQ(table.rows[0].height, table.line_height * 5 / 4);
}

TEST_F(GrowthBalloonsTest, AYoukonCountPastTheConfiguredTotalDrawsTheTotalsLines)
{
    orvane::test::write_config_entries({{180, "2"}});
    data::get_or_add_valet(rat)->youkon = {0, 9, 0, 0};
    add_youkon_rows(table, rat, 4, nullptr, 0);
    EXPECT_EQ(table.rows.size(), 3u);
    balloon_table_t one(1.0, nullptr);
    add_youkon_rows(one, rat, 1, nullptr, 0);
    EXPECT_EQ(one.rows.size(), 3u);
}

TEST_F(GrowthBalloonsTest, YourikiRanksShowTheirThresholdsAndGreyTheRanksAhead)
{
    data::set_id_value(data::id_map_t::youriki_ranks, rat, 2);
    add_youriki_rows(table, rat, 0);
    // Rank 2's threshold is 0 and rank 5 has none: empty cells; the ranks ahead are grey.
    EXPECT_EQ(rows_of(table),
              (std::vector<std::string>{coloured(green, "|Youriki||"), coloured(black, "|10|One|"),
                                        coloured(black, "||Two|"), coloured(black, "|30|[a0a0a0]Three|"),
                                        coloured(black, "||[a0a0a0]Five|")}));
    EXPECT_EQ(table.rows[1].cells[1].align, 1);
    EXPECT_EQ(table.rows[1].cells[1].gap_after, 1);

    balloon_table_t raised(1.0, nullptr);
    add_youriki_rows(raised, rat, 1);
    EXPECT_EQ(rows_of(raised), (std::vector<std::string>{coloured(green, "|Youriki||"), coloured(black, "|10|One|"),
                                                         coloured(black, "||Two|"),
                                                         coloured(black, "|30|[3f7fff]Three|"),
                                                         coloured(black, "||[a0a0a0][a0a0a0]Five|")}));
}

TEST_F(GrowthBalloonsTest, AnchorsFollowTheViewInForceWhenTheBalloonIsMade)
{
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1440, 1080}, std::pair{1280, 720}}) {
        core::apply_letterbox(w, h);
        const double s = core::view_scale();
        const core::view_rect_t view = core::view_rect();
        const balloon_anchor_t expected{int(std::round(s * 192 + view.left)), int(std::round(s * 432 + view.top))};
        EXPECT_EQ(balloon_anchor(192, 432), expected) << w << "x" << h;
    }
    core::apply_letterbox(1440, 1080);
    EXPECT_EQ(balloon_anchor(192, 396), (balloon_anchor_t{216, 581}));
}

// The youkon balloon of three lines, made in windows of every scale: its box is the table's size
// for that scale (the inner width and height plus the border, 8 each side and 16 above and
// below) centred on the layout point (192, 396) placed on the view, where it is drawn.
TEST_F(GrowthBalloonsTest, TheBalloonIsDrawnAtItsTablesSizeCentredOnItsAnchorInEveryWindow)
{
    struct case_t {
        int screen_width, screen_height;
        menu2::frect_t drawn;
    } cases[] = {
        {1280, 720, {64, 344, 320, 448}},    // 240 wide, 3 lines of 24, no margin
        {640, 360, {32, 168, 160, 228}},     // 120 wide, 3 lines of 12, margin -4
        {960, 540, {48, 256, 240, 338}},     // 180 wide, 3 lines of 18, margin -2
        {1440, 1080, {75, 525, 357, 637}},   // 264 wide, 3 lines of 26, margin 1, 135 down
        {1920, 1080, {96, 520, 480, 668}},   // 360 wide, 3 lines of 36, margin 4
    };
    for (const case_t& c : cases) {
        core::apply_letterbox(c.screen_width, c.screen_height);
        auto three_lines = std::make_unique<balloon_table_t>(core::view_scale(), nullptr);
        for (int i = 0; i < 3; ++i)
            three_lines->add_row(three_lines->line_height, black, "line", empty_cell());
        three_lines->measure([](const std::string& text) { return int(text.size()) * 10; });
        const std::shared_ptr<void> balloon = make_balloon(std::move(three_lines), balloon_anchor(192, 396));
        ASSERT_NE(balloon, nullptr) << c.screen_width << "x" << c.screen_height;
        EXPECT_EQ(static_cast<menu2::CBalloon*>(balloon.get())->ScreenRect(), c.drawn)
            << c.screen_width << "x" << c.screen_height;
    }
}

TEST_F(GrowthBalloonsTest, NoCompanionNoYourikiBalloonAndNoRowsNoBalloon)
{
    EXPECT_EQ(show_youriki_balloon(0, 0), nullptr);
    EXPECT_EQ(show_youriki_balloon(999, 0), nullptr);
    EXPECT_EQ(make_balloon(std::make_unique<balloon_table_t>(1.0, nullptr), {0, 0}), nullptr);
}

TEST_F(GrowthBalloonsTest, AFigureWaitsForTheCursorToRestAndLoadsOnce)
{
    figure_holders().clear();
    EXPECT_EQ(show_figure(*running_camp(), 0), nullptr);
    const std::shared_ptr<void> handle = show_figure(*running_camp(), rat);
    auto* holder = static_cast<figure_holder_t*>(handle.get());
    const double wait = figure_wait();
    EXPECT_DOUBLE_EQ(holder->wait, wait);
    advancer::state_t state;
    state.running = true;
    state.dt = wait * 0.75;
    const auto advanced = [&] {
        int reached = 0;
        running_camp()->advancers.for_each([&](advancer::node_t& node) { reached += &node == holder; });
        return reached;
    };
    // Asked again every frame, it keeps waiting.
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(show_figure(*running_camp(), rat), handle);
        holder->advance(state);
        EXPECT_GT(holder->wait, 0) << frame;
    }
    holder->advance(state);
    EXPECT_LE(holder->wait, 0);
    // No actor row: no figure, and no further tries.
    EXPECT_EQ(holder->figure, nullptr);
    EXPECT_EQ(advanced(), 0);
    // Done waiting, it is answered as it is.
    EXPECT_EQ(show_figure(*running_camp(), rat), handle);
    EXPECT_LE(holder->wait, 0);
    const std::weak_ptr<void> watched = handle;
    const std::shared_ptr<void> other = show_figure(*running_camp(), rat + 1);
    EXPECT_NE(other, handle);
}

} // namespace balloons
} // namespace orvane::camp::test
