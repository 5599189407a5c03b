#include "camp/viewers/balloon_viewer.h"

#include "battle/kit/config_fixture.h"
#include "camp/system/camp_system.h"
#include "camp_fixture.h"
#include "core/view_rect.h"
#include "ui/widget/font_text.h"
#include "ui/widget/frame_box.h"
#include "ui/widget/line_segment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane::camp::test {
namespace {

class BalloonViewerTest : public CampTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open_with_node(true, false));
        viewer = pre_shared::make_pre_shared<balloon_viewer_t>(*running_camp());
    }
    void TearDown() override
    {
        viewer.reset();
        core::view_scale() = 1.0;
        core::view_rect() = {};
        CampTest::TearDown();
    }

    void advance(int times = 1, double dt = 1.0 / 60)
    {
        advancer::state_t state;
        state.running = true;
        state.dt = dt;
        for (int i = 0; i < times; ++i)
            viewer->advance(state);
    }
    // The texts of the widgets now built, in order.
    std::vector<std::string> shown_texts() const
    {
        std::vector<std::string> texts;
        for (const auto& made : viewer->widgets)
            texts.emplace_back(static_cast<widget::font_text_t*>(made.get())->text());
        return texts;
    }
    std::shared_ptr<void> content(const char* text)
    {
        const auto begun = viewer->begin();
        viewer->add_text(begun, 1, text, false, false, 0);
        return begun.handle;
    }

    std::shared_ptr<balloon_viewer_t> viewer;
};

TEST_F(BalloonViewerTest, ItStartsHiddenAndAShowHandleShowsItAtTheNextAdvanceAndHidesItOnRelease)
{
    EXPECT_EQ(viewer->root->alpha, 0.0);
    auto shown = viewer->show();
    EXPECT_EQ(viewer->show(), shown);
    advance();
    EXPECT_EQ(viewer->root->alpha, 1.0);
    EXPECT_EQ(viewer->box->alpha(), 1.0);
    shown.reset();
    EXPECT_EQ(viewer->root->alpha, 0.0);
}

TEST_F(BalloonViewerTest, ShowingTwiceKeepsTheFadeInProgress)
{
    auto shown = viewer->show();
    advance();
    auto backdrop = viewer->make_backdrop(false);
    advance(1, 0.1); // 1.0 -> 0.8 at 2 per second
    EXPECT_NEAR(viewer->box->alpha(), 0.8, 1e-9);
    auto again = viewer->show();
    EXPECT_EQ(again, shown);
    advance(1, 0.1);
    EXPECT_NEAR(viewer->box->alpha(), 0.6, 1e-9);
    EXPECT_EQ(viewer->root->alpha, 1.0);
}

TEST_F(BalloonViewerTest, ReleasingTheNewerContentShowsTheOlderAfterTwoAdvances)
{
    auto older = content("older");
    auto newer = content("newer");
    advance();
    EXPECT_TRUE(viewer->widgets.empty()); // built on the advance after the one that saw it
    advance();
    EXPECT_EQ(shown_texts(), std::vector<std::string>{"newer"});
    newer.reset();
    advance();
    EXPECT_EQ(shown_texts(), std::vector<std::string>{"newer"});
    advance();
    EXPECT_EQ(shown_texts(), std::vector<std::string>{"older"});
}

TEST_F(BalloonViewerTest, ReleasingTheNewestOverAnExpiredOneEmptiesTheTableAndDropsTheWidgetsLater)
{
    auto older = content("older");
    auto newer = content("newer");
    advance(2);
    older.reset();
    newer.reset();
    advance();
    EXPECT_TRUE(viewer->contents.empty());
    EXPECT_EQ(viewer->shown_generation, 0);
    EXPECT_EQ(shown_texts(), std::vector<std::string>{"newer"});
    advance();
    EXPECT_TRUE(viewer->widgets.empty());
}

TEST_F(BalloonViewerTest, AContentBegunBeforeTheCountdownEndsRestartsIt)
{
    auto first = content("first");
    advance();
    auto second = content("second");
    advance();
    EXPECT_TRUE(viewer->widgets.empty());
    advance();
    EXPECT_EQ(shown_texts(), std::vector<std::string>{"second"});
}

TEST_F(BalloonViewerTest, TheGenerationNeverComesBackToZero)
{
    viewer->generation = -2;
    auto a = viewer->begin();
    EXPECT_EQ(viewer->generation, -1);
    auto b = viewer->begin();
    EXPECT_EQ(viewer->generation, 1);
}

TEST_F(BalloonViewerTest, BeginDropsExpiredEntriesAndKeysAfterTheLargest)
{
    auto a = viewer->begin();
    auto b = viewer->begin();
    auto c = viewer->begin();
    b.handle.reset();
    auto d = viewer->begin();
    std::vector<std::int32_t> keys;
    for (const auto& entry : viewer->contents)
        keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::int32_t>{0, 2, 3}));
}

TEST_F(BalloonViewerTest, AddersFollowTheLinesAndDoNothingWithoutAnEntry)
{
    const auto begun = viewer->begin();
    EXPECT_EQ(viewer->add_text(begun, 5, "A\nB/C", true, false, 0), 5 + 1 + 4 + 4);
    EXPECT_EQ(viewer->add_text(begun, 1, "A\nB", false, true, 3), 5);
    EXPECT_EQ(viewer->add_right_text(begun, 2, "R", 80), 6);
    EXPECT_EQ(viewer->add_text(begun, 7, string_t(), true, false, 0), 7);  // a null split text: no part
    EXPECT_EQ(viewer->add_text(begun, 7, string_t(), false, false, 0), 11); // unsplit: one empty part
    ASSERT_EQ(begun.parts->size(), 6u);
    const auto* right = static_cast<balloon_viewer_t::text_part_t*>((*begun.parts)[4].get());
    EXPECT_EQ(right->halign, 1);
    EXPECT_EQ(right->line, 2);

    const balloon_viewer_t::content_t none{};
    EXPECT_EQ(viewer->add_text(none, 3, "X", true, false, 0), 3);
    viewer->add_under_line(none, 3, 2.5f, 0, 10);
}

TEST_F(BalloonViewerTest, TextsLandOnQuarterLinesWithTheirAlignmentAndMarkup)
{
    auto shown = viewer->show_texts("Heading", "one/two\nthree", false, true);
    advance(2);
    ASSERT_EQ(viewer->widgets.size(), 4u);
    const std::int32_t lines[] = {1, 5, 9, 10};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto* text = static_cast<widget::font_text_t*>(viewer->widgets[i].get());
        const float expected_y = std::round(float(lines[i] * 28) * 0.25f + 20.0f - 3.75f);
        EXPECT_EQ(text->y(), expected_y) << i;
        EXPECT_EQ(text->x(), 0.0f);
        EXPECT_EQ(text->colour(), 0xFF000000u);
        EXPECT_EQ(text->align(), (widget::align_t{-1, 2}));
    }
    EXPECT_EQ(balloon_text_y(1), 23.0f);
    EXPECT_EQ(balloon_text_y(5), 51.0f);
    EXPECT_EQ(balloon_text_x(1.25), 13.0f); // 12.5 rounds away from zero
    EXPECT_EQ(balloon_text_x(-1.25), -13.0f);
}

TEST_F(BalloonViewerTest, AnUnderLineStaysInLayoutUnitsAtAnyScaleAndLetterbox)
{
    // The line widget maps its ends and width through the view itself.
    const double y = std::round(double(float(9 * 28) * 0.25f + 20.0f - 3.75f) + 4.0);
    for (const auto& [scale, view] : {std::pair{1.0, core::view_rect_t{}}, std::pair{1.5, core::view_rect_t{30, 60, 1950, 1140}}}) {
        core::view_scale() = scale;
        core::view_rect() = view;
        const auto begun = viewer->begin();
        viewer->add_under_line(begun, 9, 2.5f, 1.25, 30.0);
        advance(2);
        ASSERT_EQ(viewer->widgets.size(), 1u);
        const auto* line = static_cast<widget::line_segment_t*>(viewer->widgets[0].get());
        EXPECT_EQ(line->end(0), 13.0f) << scale; // 12.5 rounds away from zero
        EXPECT_EQ(line->end(2), 300.0f) << scale;
        EXPECT_EQ(line->end(1), y) << scale;
        EXPECT_EQ(line->end(3), y) << scale;
        EXPECT_EQ(line->width(), 2.5f) << scale;
        EXPECT_EQ(line->colour(), 0xFF4937ECu);
    }
}

class BalloonBackdropTest : public BalloonViewerTest {
protected:
    void TearDown() override
    {
        BalloonViewerTest::TearDown();
        orvane::test::write_config_entries({});
    }
};

TEST_F(BalloonBackdropTest, OneLevelTwiceSharesOneRequestAndOneBlur)
{
    orvane::test::write_config_entries({});
    auto shown = viewer->show();
    auto first = viewer->make_backdrop(false);
    auto second = viewer->make_backdrop(true); // 218 absent: 0.5 as well
    EXPECT_TRUE(viewer->box->bokeh());
    EXPECT_EQ(viewer->target_alpha, 0.5);
    const std::uint32_t changes = viewer->box->change_count();
    first.reset();
    EXPECT_EQ(viewer->target_alpha, 0.5); // the shared request lives in the second
    EXPECT_TRUE(viewer->box->bokeh());
    second.reset();
    EXPECT_EQ(viewer->target_alpha, 1.0);
    EXPECT_FALSE(viewer->box->bokeh());
    EXPECT_EQ(viewer->box->change_count(), changes + 1);
}

TEST_F(BalloonBackdropTest, LevelsBeyondTheToleranceStackAndReleasingEasesBack)
{
    struct case_t {
        const char* alternate_level;
        bool shares;
        double target;
    } cases[] = {{"0.505", true, 0.5}, {"0.6", false, 0.6}, {"1.5", false, 1.0}, {"-1", false, 0.0}};
    for (const case_t& c : cases) {
        orvane::test::write_config_entries({{217, "0.5"}, {218, c.alternate_level}});
        auto shown = viewer->show();
        advance();
        auto first = viewer->make_backdrop(false);
        advance(1, 1.0);
        EXPECT_EQ(viewer->box->alpha(), 0.5);
        auto second = viewer->make_backdrop(true);
        EXPECT_EQ(viewer->target_alpha, c.target) << c.alternate_level;
        second.reset();
        EXPECT_EQ(viewer->target_alpha, 0.5) << c.alternate_level;
        first.reset();
        EXPECT_EQ(viewer->target_alpha, 1.0);
        advance(1, 0.1);
        EXPECT_NEAR(viewer->box->alpha(), 0.7, 1e-9); // back at 2 per second
        advance(1, 1.0);
        EXPECT_EQ(viewer->box->alpha(), 1.0);
        EXPECT_FALSE(viewer->box->bokeh());
    }
}

TEST_F(BalloonViewerTest, AShowHandleOutlivingItsViewerDoesNothing)
{
    auto shown = viewer->show();
    auto backdrop = viewer->make_backdrop(false);
    auto text = content("text");
    viewer.reset();
    shown.reset();
    backdrop.reset();
    text.reset();
}

} // namespace
} // namespace orvane::camp::test
