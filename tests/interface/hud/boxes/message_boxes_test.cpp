// The notice and question boxes: rows made from the texts, the answers by list, by the Y and N
// keys, the sounds and continuations, the core's teardown, and the battle's entries that open
// them.
#include "facade_fixture.h"

#include "battle/text/bt_text.h"
#include "interface/hud/boxes/message_boxes.h"
#include "platform/dinput/dik.h"
#include "ui/menu2/widgets.h"
#include "ui/widget/globals.h"
#include "ui/widget/list_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

using Interface::make_notice_msgbox;
using Interface::make_query_msgbox;

class MessageBoxes : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        battle::reset_bt_text();
        battle::bt_text_table().needs_load = false;
        auto& texts = battle::bt_text_table().groups[0].texts;
        texts[15] = string_t("Yes");
        texts[16] = string_t("No");
    }
    void TearDown() override
    {
        battle::reset_bt_text();
        FacadeTest::TearDown();
    }

    static std::vector<std::string> row_texts(widget::menu::menu_t& menu)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < menu.row_count(); ++row)
            texts.push_back(menu.grid().GetItem(0, row)->text);
        return texts;
    }
    // The list's own frame step: its queued inputs and its per-frame hook.
    static void advance_lists() { menu2::CWidgets::GetInstance().Advance(0.1); }

    inputter::state_t input_state;
    int closes = 0;
    std::vector<bool> answers;
};

TEST(NoticeLines, SplitAtLineFeedsWithoutATrailingEmptyRow)
{
    const struct {
        const char* text;
        std::vector<std::string_view> lines;
    } cases[] = {
        {"A\r\n+B\n", {"A", "+B"}},
        {"A\nB", {"A", "B"}},
        {"A\n\n\nB", {"A", "", "", "B"}},
        {"A\n", {"A"}},
        {"A\rB", {"A\rB"}},
        {"\n", {""}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Interface::notice_lines(c.text), c.lines) << c.text;
}

TEST_F(MessageBoxes, ANoticeShowsItsLinesAsRowsOnTheLastRowWithoutACursor)
{
    const auto box = make_notice_msgbox(*mode, string_t("A\r\n+B\n"), [this] { ++closes; }, 0.0f);
    ASSERT_NE(box->menu, nullptr);
    widget::menu::menu_t& menu = *box->menu;
    EXPECT_EQ(row_texts(menu), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(menu.grid().GetItem(0, 0)->layout_flags, 0x1Au);
    EXPECT_EQ(menu.grid().GetItem(0, 1)->layout_flags, 0x41Au);
    EXPECT_EQ(menu.grid().GetCursor().row, 1);
    EXPECT_EQ(menu.initial_row(), widget::menu::cursor_row) << "no placement at the first update";
    EXPECT_EQ(widget::default_row_colour, 0xFF000000u) << "for the lists made after the box";
    EXPECT_EQ(menu.grid().GetItem(0, 0)->colour, 0xFFFFFFFFu) << "light on the box's dark frame";
    EXPECT_EQ(static_cast<const draw::node_t&>(menu).priority(), 0x7fffff83);
    EXPECT_TRUE(menu.shown());
    EXPECT_NE(box->owner, nullptr) << "kept by the core";
    EXPECT_EQ(closes, 0);
}

TEST_F(MessageBoxes, ANoticeMovedSidewaysByHalvesOfTheLayoutWidth)
{
    const auto centred = make_notice_msgbox(*mode, string_t("Text"), {}, 0.0f);
    const auto moved = make_notice_msgbox(*mode, string_t("Text"), {}, 0.25f);
    const float centred_left = centred->menu->outer_rect().left;
    EXPECT_FLOAT_EQ(moved->menu->outer_rect().left - centred_left, 160.0f);
}

TEST_F(MessageBoxes, ConfirmingOrCancellingANoticeSoundsClosesAndGoesOn)
{
    for (const bool confirm : {true, false}) {
        shell.sounds.clear();
        closes = 0;
        std::weak_ptr<Interface::notice_msgbox_t> weak =
            make_notice_msgbox(*mode, string_t("Text"), [this] { ++closes; }, 0.0f);
        widget::menu::menu_t& menu = *weak.lock()->menu;
        input_state.fresh_input = true;
        const auto& callback = confirm ? menu.on_decide : menu.on_cancel;
        EXPECT_TRUE(callback(input_state, nullptr, nullptr, true));
        EXPECT_EQ(shell.sounds, std::vector<std::string>{confirm ? "se001" : "se002"});
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(input_state.fresh_input);
        EXPECT_TRUE(weak.expired()) << "the core let the box go";
        step();
    }
}

TEST_F(MessageBoxes, TheCoresTeardownNeitherSoundsNorCalls)
{
    const auto notice = make_notice_msgbox(*mode, string_t("Text"), [this] { ++closes; }, 0.0f);
    const auto question = make_query_msgbox(*mode, string_t("Q"), [this](bool yes) { answers.push_back(yes); }, true);
    suicider::flush(mode->owned_nodes);
    EXPECT_TRUE(shell.sounds.empty());
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(notice->menu, nullptr);
}

TEST_F(MessageBoxes, AnEmptyNoticeClosesSilentlyAtTheNextFrameOnce)
{
    std::weak_ptr<Interface::notice_msgbox_t> weak = make_notice_msgbox(*mode, string_t(), [this] { ++closes; }, 0.0f);
    ASSERT_FALSE(weak.expired()) << "kept until it has answered";
    EXPECT_EQ(weak.lock()->menu, nullptr);
    EXPECT_EQ(closes, 0) << "not inside the constructor";
    step();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(weak.expired());
    step();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(shell.sounds.empty());
}

TEST_F(MessageBoxes, AQuestionShowsItsHeadingAndTwoChoices)
{
    const auto box = make_query_msgbox(*mode, string_t("Leave?"), {}, true);
    widget::menu::menu_t& menu = *box->menu;
    EXPECT_EQ(menu.title(), "Leave?");
    EXPECT_EQ(row_texts(menu), (std::vector<std::string>{"Yes", "No"}));
    ASSERT_NE(menu.row_data(0), nullptr);
    EXPECT_TRUE(menu.row_data(0)->boolean());
    EXPECT_EQ(menu.row_data(1), nullptr);
    const auto own_words = make_query_msgbox(*mode, string_t("Leave?"), string_t("Go down"), {}, true);
    EXPECT_EQ(row_texts(*own_words->menu), (std::vector<std::string>{"Go down", "No"}));
}

TEST_F(MessageBoxes, AQuestionOpensOnTheChoiceItDefaultsTo)
{
    for (const bool default_yes : {true, false}) {
        const auto box = make_query_msgbox(*mode, string_t("Q"), {}, default_yes);
        advance_lists();
        EXPECT_EQ(box->menu->grid().GetCursor().row, default_yes ? 0 : 1);
        box->suicide();
    }
}

TEST_F(MessageBoxes, EachWayOfAnsweringAQuestion)
{
    enum how_t { decide_first, decide_second, cancel, key_y, key_n };
    const struct {
        how_t how;
        bool answer;
        const char* sound;
    } cases[] = {
        {decide_first, true, "se001"}, {decide_second, false, "se002"}, {cancel, false, "se002"},
        {key_y, true, "se001"},        {key_n, false, "se002"},
    };
    for (const auto& c : cases) {
        shell.sounds.clear();
        answers.clear();
        input.keys = {};
        input.refreshes = 0;
        std::weak_ptr<Interface::query_msgbox_t> weak =
            make_query_msgbox(*mode, string_t("Q"), [this](bool yes) { answers.push_back(yes); }, true);
        widget::menu::menu_t& menu = *weak.lock()->menu;
        input_state.fresh_input = true;
        switch (c.how) {
        case decide_first:
            menu.on_decide(input_state, nullptr, menu.row_data(0), true);
            break;
        case decide_second:
            menu.on_decide(input_state, nullptr, menu.row_data(1), true);
            break;
        case cancel:
            menu.on_cancel(input_state, nullptr, nullptr, true);
            break;
        case key_y:
        case key_n:
            input.keys[c.how == key_y ? DIK_Y : DIK_N] = true;
            advance_lists(); // the key queues the choice
            EXPECT_EQ(input.refreshes, 1) << c.how;
            advance_lists(); // the list takes it
            break;
        }
        EXPECT_EQ(answers, std::vector<bool>{c.answer}) << c.how;
        EXPECT_EQ(shell.sounds, std::vector<std::string>{c.sound}) << c.how;
        EXPECT_TRUE(weak.expired()) << c.how;
        step();
    }
}

TEST_F(MessageBoxes, AHeldKeyDoesNotAnswerAgain)
{
    const auto box = make_query_msgbox(*mode, string_t("Q"), [this](bool yes) { answers.push_back(yes); }, true);
    input.keys[DIK_Y] = true;
    input.prev_keys[DIK_Y] = true;
    advance_lists();
    advance_lists();
    EXPECT_TRUE(answers.empty());
    EXPECT_NE(box->owner, nullptr);
}

TEST_F(MessageBoxes, TheBattlesNoticeEntryShowsABoxThatLivesUntilAnswered)
{
    std::weak_ptr<void> handle = facade->notice_box(string_t("Stuck"));
    ASSERT_FALSE(handle.expired());
    auto* box = static_cast<Interface::notice_msgbox_t*>(handle.lock().get());
    box->menu->on_decide(input_state, nullptr, nullptr, true);
    EXPECT_TRUE(handle.expired());
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
}

TEST_F(MessageBoxes, TheBattlesQuestionOpensOnceTheCommandBeforeItHasFinished)
{
    const battle::presentation_command_ptr before = facade->wait(0.5);
    facade->container()->push(before);
    std::weak_ptr<void> handle =
        facade->query_box(before, string_t("Leave?"), string_t(), [this](bool yes) { answers.push_back(yes); });
    ASSERT_FALSE(handle.expired()) << "the floor waits on the question before it shows";
    const auto shown_boxes = [&] { return mode->owned_nodes.size(); };
    const std::size_t before_shown = shown_boxes();
    step(0.2);
    EXPECT_EQ(shown_boxes(), before_shown);
    step(0.4);
    ASSERT_EQ(shown_boxes(), before_shown + 1) << "the box opened";
    input.keys[DIK_N] = true;
    advance_lists();
    advance_lists();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(handle.expired()) << "answered, the floor goes on";
}

} // namespace
