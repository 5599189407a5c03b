#include "camp/viewers/status_panel.h"

#include "camp/viewers/panel_layout.h"
#include "core/view_rect.h"
#include "data/record/game_variables.h"
#include "ui/widget/frame_box.h"
#include "panel_fixture.h"

#include <gtest/gtest.h>

namespace orvane::camp::test {
namespace {

// Rows of the panel, in pixels from its top.
constexpr float name_y = 10, level_y = 34, exp_y = 58, extra_y = 286;
constexpr float stat_y[4] = {94, 118, 142, 166};
constexpr float slot_y[3] = {202, 226, 250};

class StatusPanelTest : public PanelTest {
protected:
    void TearDown() override
    {
        panel.reset();
        core::view_scale() = 1.0;
        core::view_rect() = {};
        PanelTest::TearDown();
    }

    // A new panel on the open camp (opened first when none is).
    void make_panel(bool opened_by_scenario = true)
    {
        panel.reset();
        if (!running_camp())
            open();
        running_camp()->facility_ptr->opened_by_scenario = opened_by_scenario;
        panel = pre_shared::make_pre_shared<status_panel_t>(*running_camp());
        panel->refresh();
    }
    std::vector<line_t> header() const { return lines_of(panel->header_widgets); }
    std::vector<line_t> stats() const { return lines_of(panel->stats_widgets); }
    std::vector<widget::line_segment_t*> mark_lines() const
    {
        std::vector<widget::line_segment_t*> found;
        for (const auto& made : panel->stats_widgets)
            if (auto* line = dynamic_cast<widget::line_segment_t*>(static_cast<widget::base_t*>(made.get())))
                found.push_back(line);
        return found;
    }
    void advance_panel() { advance(*panel); }
    data::item_t item(std::int32_t id) const
    {
        data::item_t slot;
        slot.id = id;
        return slot;
    }

    std::shared_ptr<status_panel_t> panel;
};

TEST_F(StatusPanelTest, TheLayoutConstantsAreThoseOfThe1280By720Layout)
{
    EXPECT_EQ(panel_layout().row_height, 24.0f);
    EXPECT_EQ(panel_layout().panel_width, 290.0f);
    EXPECT_EQ(panel_layout().panel_left, 926.0f);
}

TEST_F(StatusPanelTest, TheExtraLineAndTheTallerPanelNeedBothVariables)
{
    struct case_t {
        std::int32_t variable15, variable16;
        float bottom;
        const char* extra; // null: no extra line
    };
    const case_t cases[] = {
        {0, 0, 457, nullptr},
        {0x01000020, 0, 457, nullptr},
        {0, member, 457, nullptr},
        {0x01000020, member, 493, "Sora"},      // the shown member: the name of variable 15
        {0x01000020, 0x01000099, 493, "nobody"}, // another member: btText 0/159
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variable15 << " " << c.variable16);
        data::reset_game_record();
        data::set_variable(data::var_status_a, c.variable15);
        data::set_variable(data::var_status_b, c.variable16);
        const panel_rect_t rect = status_panel_t::rectangle();
        EXPECT_EQ(rect.left, 926);
        EXPECT_EQ(rect.top, 205);
        EXPECT_EQ(rect.right, 1216);
        EXPECT_EQ(rect.bottom, c.bottom);
        make_panel();
        const std::vector<line_t> lines = header();
        if (c.extra) {
            EXPECT_EQ(texts_at_row(lines, extra_y), (std::vector<std::string>{"Extra", c.extra}));
            EXPECT_EQ(line_at(lines, 54, extra_y)->halign, -1);
        } else {
            EXPECT_TRUE(texts_at_row(lines, extra_y).empty());
        }
    }
}

TEST_F(StatusPanelTest, TheHeaderShowsPortraitNameDifficultyLevelsAndExperience)
{
    script::SetScriptVar("Difficulty", 1);
    make_panel();
    const std::vector<line_t> lines = header();
    // The portrait's icon code from image 0x21100010, filled into btText 0/370 with the name.
    const auto name = line_at(lines, 0, name_y);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text, "{1296}Rin");
    EXPECT_EQ(line_at(lines, 290, name_y)->text, "Hard");
    EXPECT_EQ(line_at(lines, 290, name_y)->halign, 1);
    EXPECT_EQ(line_at(lines, 0, level_y)->text, "Lv");
    EXPECT_EQ(line_at(lines, 110, level_y)->halign, 1);
    EXPECT_EQ(texts_at_row(lines, level_y), (std::vector<std::string>{"Lv", "12", "(best 15)"}));
    EXPECT_EQ(line_at(lines, 290, exp_y)->text, "next 340");
    EXPECT_EQ(line_at(lines, 290, exp_y)->halign, 1);
    auto& name_text = dynamic_cast<widget::font_text_t&>(*static_cast<widget::base_t*>(panel->header_widgets[0].get()));
    EXPECT_EQ(name_text.size(), 20);
    EXPECT_EQ(name_text.colour(), 0xFFFFFFFFu);
}

TEST_F(StatusPanelTest, TheDifficultyRowDecidesTheBestLevelAndTheExperienceShown)
{
    struct case_t {
        std::int32_t difficulty;
        std::int32_t level, best_level;
        bool opened_by_scenario;
        bool best_shown;
        const char* experience;
        const char* name; // null: no difficulty name
    };
    const case_t cases[] = {
        {0, 12, 12, true, true, "next 340", nullptr},  // difficulty 0 shows no name
        {2, 12, 12, true, false, "next 340", "Strict"}, // 0x08 hides a best level equal to the level
        {2, 12, 0, true, false, "next 340", "Strict"},  // ... or one of 0
        {2, 12, 15, true, true, "next 340", "Strict"},  // ... but not a higher one
        {3, 12, 12, true, true, "next 0", "Fixed"},     // 0x40 hides the experience to the next level
        {1, 12, 15, false, false, "next 340", "Hard"},  // a camp from the dungeon shows no best level
        {9, 12, 15, true, true, "next 340", nullptr},   // an unknown value takes the first row, unnamed
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " best " << c.best_level);
        script::SetScriptVar("Difficulty", c.difficulty);
        io->status = {member, c.level, c.best_level, 0, 340};
        make_panel(c.opened_by_scenario);
        const std::vector<line_t> lines = header();
        EXPECT_EQ(texts_at_row(lines, level_y).size(), c.best_shown ? 3u : 2u);
        EXPECT_EQ(line_at(lines, 290, exp_y)->text, c.experience);
        const auto name = line_at(lines, 290, name_y);
        EXPECT_EQ(name ? name->text : "(none)", c.name ? c.name : "(none)");
    }
}

TEST_F(StatusPanelTest, PlainStatisticsAndTheSlotsIconsWhenNothingIsWorn)
{
    make_panel();
    const std::vector<line_t> lines = stats();
    const char* labels[] = {"Atk", "Def", "Mag", "Res"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(texts_at_row(lines, stat_y[row]),
                  (std::vector<std::string>{labels[row], std::to_string(10 * (row + 1))}));
        EXPECT_EQ(line_at(lines, 110, stat_y[row])->halign, 1);
    }
    // The weapon slot by the member's first equipment-match bit (0x04: 0x21000022).
    EXPECT_EQ(line_at(lines, 0, slot_y[0])->text, "{34}--");
    EXPECT_EQ(line_at(lines, 0, slot_y[1])->text, "{48}--");
    EXPECT_EQ(line_at(lines, 0, slot_y[2])->text, "{64}--");
    EXPECT_EQ(io->calls.back(), (panel_io_t::call_t{0, 0, 0}));
    EXPECT_TRUE(mark_lines().empty());
}

TEST_F(StatusPanelTest, WornEquipmentShowsItsNamesAndAMemberWithoutMatchBitsGetsIconZero)
{
    io->member_id = 0x01000020;
    io->plain.equipment_names = {u"", u"Cloak", u""};
    make_panel();
    const std::vector<line_t> lines = stats();
    EXPECT_EQ(line_at(lines, 0, slot_y[0])->text, "{0}--");
    EXPECT_EQ(line_at(lines, 0, slot_y[1])->text, "Cloak");
    EXPECT_EQ(line_at(lines, 0, slot_y[2])->text, "{64}--");
}

TEST_F(StatusPanelTest, APreviewShowsChangeMarksAndSumsOnlyOnChangedRows)
{
    struct case_t {
        std::array<std::int32_t, 4> changes;
        std::int32_t sign;
        std::int32_t colour_asked;
        int changed_row; // -1: none
        const char* mark;
        const char* sum;
    };
    const case_t cases[] = {
        {{0, 0, 0, 0}, 0, 0, -1, nullptr, nullptr},
        {{0, 5, 0, 0}, 1, std::int32_t(0xFF6AB5FF), 1, "[ff6ab5ff]up", "[ff6ab5ff]25"},
        {{0, 0, -7, 0}, -2, std::int32_t(0xFFFF796A), 2, "[ffff796a]up", "[ffff796a]23"},
    };
    make_panel();
    for (const case_t& c : cases) {
        io->previews[0x7000001] = {{10, 20, 30, 40}, c.changes, {}};
        const auto shown = panel->show_equipment(item(0x7000001), true, c.sign);
        EXPECT_EQ(io->calls.back(), (panel_io_t::call_t{0x7000001, 1, c.colour_asked}));
        const std::vector<line_t> lines = stats();
        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE(row);
            if (row == c.changed_row) {
                EXPECT_EQ(line_at(lines, 140, stat_y[row])->text, c.mark);
                EXPECT_EQ(line_at(lines, 200, stat_y[row])->text, c.sum);
                EXPECT_EQ(line_at(lines, 200, stat_y[row])->halign, 1);
            } else {
                EXPECT_EQ(texts_at_row(lines, stat_y[row]).size(), 2u);
            }
        }
    }
}

TEST_F(StatusPanelTest, ReleasingPreviewsFallsBackToTheOlderOneAtTheNextAdvance)
{
    io->previews[1] = {{11, 20, 30, 40}, {1, 0, 0, 0}, {}};
    io->previews[2] = {{12, 20, 30, 40}, {2, 0, 0, 0}, {}};
    make_panel();
    const auto value_of_first_row = [this] { return line_at(stats(), 110, stat_y[0])->text; };

    // The newer one released first: the older comes back, then the plain statistics.
    auto older = panel->show_equipment(item(1), true, 1);
    auto newer = panel->show_equipment(item(2), true, 1);
    EXPECT_EQ(value_of_first_row(), "12");
    newer.reset();
    EXPECT_EQ(value_of_first_row(), "12");
    advance_panel();
    EXPECT_EQ(value_of_first_row(), "11");
    older.reset();
    advance_panel();
    EXPECT_EQ(value_of_first_row(), "10");

    // The older one released first: the newer stays; then the plain statistics.
    older = panel->show_equipment(item(1), true, 1);
    newer = panel->show_equipment(item(2), true, 1);
    older.reset();
    advance_panel();
    EXPECT_EQ(value_of_first_row(), "12");
    newer.reset();
    advance(*panel, false); // a core that does not run leaves the panel as it is
    EXPECT_EQ(value_of_first_row(), "12");
    advance_panel();
    EXPECT_EQ(value_of_first_row(), "10");
    EXPECT_TRUE(panel->equipments.empty());
}

TEST_F(StatusPanelTest, HiddenStatisticsShowTheirPlaceholderAndNoChangeEvenWithAPreview)
{
    io->stats_shown = false;
    io->previews[1] = {{10, 20, 30, 40}, {3, -3, 0, 0}, {}};
    make_panel();
    const auto shown = panel->show_equipment(item(1), true, 1);
    const std::vector<line_t> lines = stats();
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(texts_at_row(lines, stat_y[row]).size(), 2u);
        EXPECT_EQ(line_at(lines, 110, stat_y[row])->text, "??");
        EXPECT_EQ(line_at(lines, 110, stat_y[row])->halign, 1);
    }
}

TEST_F(StatusPanelTest, TheNewerUnderlineWinsAndReleasingItMovesTheMarkBack)
{
    // The view's scale and letterbox do not move the mark: the line widget places it with the
    // rows (the pixel tests draw it letterboxed).
    core::view_scale() = 1.125;
    core::view_rect() = {0, 135, 1440, 945};
    make_panel();
    auto first = panel->show_remarkable(1);
    auto second = panel->show_remarkable(3);
    ASSERT_EQ(mark_lines().size(), 1u);
    const widget::line_segment_t& mark = *mark_lines()[0];
    EXPECT_EQ(mark.end(0), 0.0f);
    EXPECT_EQ(mark.end(1), 176.0f); // row 3 at 166, 10 below
    EXPECT_EQ(mark.end(2), 290.0f);
    EXPECT_EQ(mark.end(3), 176.0f);
    EXPECT_EQ(mark.width(), 1.75f);
    EXPECT_EQ(mark.colour(), 0xFF6E69F1u);
    second.reset();
    ASSERT_EQ(mark_lines().size(), 1u);
    EXPECT_EQ(mark_lines()[0]->end(1), 128.0f);
    first.reset();
    EXPECT_TRUE(mark_lines().empty());
}

TEST_F(StatusPanelTest, AMemberWithoutAUnitRowShowsTheFrameAndHeaderOnly)
{
    io->member_id = 0x01000077;
    io->status.id = 0x01000077;
    make_panel();
    EXPECT_FALSE(header().empty());
    EXPECT_EQ(line_at(header(), 0, name_y)->text, "{0}"); // no portrait row and no name
    EXPECT_TRUE(panel->stats_widgets.empty());
    EXPECT_EQ(panel->holders.size(), 2u); // the root and the frame
}

TEST_F(StatusPanelTest, TheFirstRefreshRegistersForMemberChangesWhichRebuildThePanel)
{
    open();
    panel = pre_shared::make_pre_shared<status_panel_t>(*running_camp());
    system_t& system = *running_camp();
    const std::size_t before = system.switch_listeners.size();
    EXPECT_TRUE(panel->header_widgets.empty()); // nothing before the first refresh
    panel->refresh();
    panel->refresh();
    ASSERT_EQ(system.switch_listeners.size(), before + 1);
    io->status.level = 30;
    system.switch_listeners.back().lock()->player_changed(member);
    EXPECT_EQ(line_at(header(), 110, level_y)->text, "30");
}

TEST_F(StatusPanelTest, TemplatesKeepConversionsTheyCannotFillAndLongLinesEndOnAWholeCharacter)
{
    battle::bt_text_table().groups[0].texts[373] = string_t("next %d %s %x %d");
    // After "{1296}", a double-byte character across the 4095-byte limit.
    std::string long_name(4088, 'a');
    long_name += "\x82\xa0";
    battle::bt_text_table().groups[1].texts[member] = string_t(long_name.c_str());
    make_panel();
    EXPECT_EQ(line_at(header(), 290, exp_y)->text, "next 340 %s %x %d");
    const std::string name = line_at(header(), 0, name_y)->text;
    EXPECT_EQ(name.size(), 4094u);
    EXPECT_EQ(name.back(), 'a');
}

TEST_F(StatusPanelTest, ThePanelSitsAtItsCornerInFrontOfTheMenus)
{
    make_panel();
    EXPECT_EQ(panel->root->priority(), status_panel_t::draw_priority);
    EXPECT_EQ(panel->width, 290.0f);
    // The frame lies 12 outside the 290 x 252 rectangle, around the half lines at its edges.
    const auto& frame = dynamic_cast<widget::frame_box_t&>(*static_cast<draw::node_t*>(panel->holders[1].get()));
    EXPECT_EQ(frame.rect(), (menu2::frect_t{-12, -12, 302, 264}));
    for (const auto& made : panel->header_widgets)
        EXPECT_EQ(static_cast<widget::base_t*>(made.get())->align().vertical, 1);
    EXPECT_EQ(status_panel_t::equipment_serial, 0);
    const auto shown = panel->show_equipment(item(1), true, 0);
    EXPECT_EQ(panel->shown_serial, 1);
}

} // namespace
} // namespace orvane::camp::test
