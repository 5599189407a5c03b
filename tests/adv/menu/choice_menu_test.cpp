#include "adv/backlog/backlog.h"
#include "adv/menu/choice_menu.h"
#include "adv/menu/message_box.h"
#include "adv/message/message_window.h"
#include "core/view_rect.h"
#include "script/script_variables.h"

#include "adv/menu/menu_fixture.h"

#include <string>
#include <vector>

using namespace orvane;
using orvane::test::menu_test;

namespace {

class ChoiceMenu : public menu_test {
protected:
    void SetUp() override
    {
        menu_test::SetUp();
        adv::choice_state() = {};
        script::script_variables.clear();
        script::SetScriptVar("Result", 42);
        script::SetScriptVar("Code", 43);
        adv::message_hooks().backlog_add_message = [this](const std::string& text, const std::string& name) {
            backlog.emplace_back(name, text);
        };
    }
    void TearDown() override
    {
        menu_test::TearDown();
        adv::choice_state() = {};
        script::script_variables.clear();
    }

    static adv::CMenu* shown() { return adv::menu_globals().active; }
    static std::pair<int, int> answer() { return {script::GetScriptVar("Result"), script::GetScriptVar("Code")}; }
    static void select(std::vector<std::string_view> texts, bool cancelable = false, int default_row = 0)
    {
        texts.resize(16);
        adv::ShowChoice(default_row, cancelable, 5, texts);
    }

    std::vector<std::pair<std::string, std::string>> backlog;
};

TEST_F(ChoiceMenu, ParamPrefixesAndTheirCombinations)
{
    constexpr D3DCOLOR marked = 0xFF0090FF, plain = 0xFFFFFFFF;
    struct {
        const char* param;
        const char* text;
        std::uint32_t flags;
        D3DCOLOR colour;
        bool is_default;
        std::vector<std::uint8_t> keys;
    } const cases[] = {
        {"Yes", " Yes ", 0, plain, false, {}},
        {"!Yes", " Yes ", 0, plain, true, {}},
        {"&+yYes", " Yes(y) ", 0, plain, false, {'Y'}},
        {"&yYes", " Yes(y) ", 0, plain, false, {'Y'}},
        {"&-nNo", " No ", 0, plain, false, {'N'}},
        {"&1One", " One(1) ", 0, plain, false, {'1', 0x61}},
        {"*Gone", " Gone ", adv::ROW_UNSELECTABLE, marked, false, {}},
        {"+Mid", " Mid ", adv::ROW_CENTRED, plain, false, {}},
        {"@Look", " Look ", adv::ROW_NO_DECIDE, marked, false, {}},
        {"!+@&-zBoth", " Both ", adv::ROW_CENTRED | adv::ROW_NO_DECIDE, marked, true, {'Z'}},
        {"!", " ! ", 0, plain, false, {}},   // empty once the prefixes are read: plain text
        {"&", " & ", 0, plain, false, {}},   // a shortcut without its key
        {"%odd", " %odd ", 0, plain, false, {}},
    };
    for (const auto& c : cases) {
        adv::choice_state() = {};
        adv::AddChoiceOption(c.param, 7, "");
        adv::CSelectMenu* menu = adv::choice_state().selectMenu;
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->count(), 1);
        const adv::CMenuItem& row = *menu->GetItem(0);
        EXPECT_EQ(row.text, c.text) << c.param;
        EXPECT_EQ(row.flags, c.flags) << c.param;
        EXPECT_EQ(row.color, c.colour) << c.param;
        EXPECT_EQ(row.value, 7u);
        EXPECT_EQ(adv::choice_state().defaultRow, c.is_default ? 0 : -1) << c.param;
        std::vector<std::uint8_t> keys;
        if (menu->shortcuts)
            for (const auto& [key, shortcut] : *menu->shortcuts)
                keys.push_back(key);
        EXPECT_EQ(keys, c.keys) << c.param;
        delete menu;
    }
}

TEST_F(ChoiceMenu, DownAndEnterDecideTheSecondOption)
{
    select({"Left", "Right"});
    ASSERT_NE(shown(), nullptr);
    EXPECT_TRUE(adv::choice_state().choiceOpen);
    frame();
    frame({DIK_DOWN});
    frame();
    frame({DIK_RETURN});
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(answer(), (std::pair{1, 1}));
    EXPECT_EQ(adv::scenario_progress().choiceHistory, (std::vector<adv::choice_answer_t>{{1, 1}}));
    EXPECT_FALSE(adv::choice_state().choiceOpen);
    ASSERT_EQ(backlog.size(), 1u);
    EXPECT_EQ(utf8(backlog[0].first), "選択");
    EXPECT_EQ(backlog[0].second, " Right ");
}

TEST_F(ChoiceMenu, DigitShortcutsAnswerOnBothKeys)
{
    constexpr int dik_2 = 0x03, dik_numpad2 = DIK_NUMPAD2;
    for (int key : {dik_2, dik_numpad2}) {
        adv::AddChoiceOption("&1One", 10, "");
        adv::AddChoiceOption("&2Two", 20, "");
        select({});
        ASSERT_NE(shown(), nullptr);
        frame();
        frame({key});
        EXPECT_EQ(shown(), nullptr) << key;
        EXPECT_EQ(answer(), (std::pair{1, 20})) << key;
    }
}

TEST_F(ChoiceMenu, ShortcutsSkipRowsThatCannotBeDecided)
{
    adv::AddChoiceOption("*&aGone", 1, "");
    adv::AddChoiceOption("@&bLook", 2, "");
    adv::AddChoiceOption("&cTake", 3, "");
    select({});
    frame();
    frame({0x1E}); // A
    frame();
    frame({0x30}); // B
    EXPECT_NE(shown(), nullptr);
    EXPECT_EQ(answer(), (std::pair{42, 43}));
    frame();
    frame({0x2E}); // C
    EXPECT_EQ(answer(), (std::pair{2, 3}));
}

TEST_F(ChoiceMenu, CancelOnlyWhenCancelable)
{
    select({"A", "B"});
    frame();
    frame({DIK_ESCAPE});
    EXPECT_NE(shown(), nullptr);
    EXPECT_EQ(answer(), (std::pair{42, 43}));
    delete shown();

    select({"A", "B"}, true);
    frame();
    frame({DIK_ESCAPE});
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(answer(), (std::pair{-1, -1}));
    EXPECT_EQ(adv::scenario_progress().choiceHistory.back(), (adv::choice_answer_t{-1, -1}));
    ASSERT_EQ(backlog.size(), 1u);
    EXPECT_EQ(utf8(backlog[0].second), "キャンセル");
}

TEST_F(ChoiceMenu, DefaultRowFromTheCallOrTheExclamationMark)
{
    adv::AddChoiceOption("A", 0, "");
    adv::AddChoiceOption("!B", 1, "");
    adv::AddChoiceOption("C", 2, "");
    select({});
    EXPECT_EQ(shown()->cursor, 1);
    delete shown();
    select({"A", "B", "C"}, false, 2);
    EXPECT_EQ(shown()->cursor, 2);
}

TEST_F(ChoiceMenu, AnEmptyParamThrowsTheOptionsAway)
{
    adv::AddChoiceOption("A", 0, "");
    adv::AddChoiceOption("B", 1, "");
    adv::AddChoiceOption("", 0, "");
    EXPECT_EQ(adv::choice_state().selectMenu, nullptr);
    EXPECT_TRUE(adv::menu_globals().menus.empty());
    select({"C"});
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->count(), 1);
}

TEST_F(ChoiceMenu, SelectWithoutOptionsShowsNothing)
{
    select({"$cursor_moved"});
    EXPECT_TRUE(adv::menu_globals().menus.empty());
    EXPECT_FALSE(adv::choice_state().choiceOpen);
    EXPECT_EQ(answer(), (std::pair{42, 43}));
    EXPECT_NE(log_text().find("_select(5): no options"), std::string::npos);
}

TEST_F(ChoiceMenu, ReplayAnswersFromTheHistoryThenStopsAtTheFirstChoiceWithoutOne)
{
    adv::scenario_progress_t& progress = adv::scenario_progress();
    progress.choiceHistory = {{1, 7}};
    progress.replayActive = true;
    adv::AddChoiceOption("ignored", 0, "");
    EXPECT_TRUE(adv::menu_globals().menus.empty());
    select({"A", "B"});
    EXPECT_TRUE(adv::menu_globals().menus.empty());
    EXPECT_EQ(answer(), (std::pair{1, 7}));
    EXPECT_FALSE(progress.replayStop);

    select({"A", "B"});
    EXPECT_NE(log_text().find("Script Loading Error. select(5)"), std::string::npos);
    EXPECT_TRUE(progress.replayStop);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(answer(), (std::pair{1, 7}));
}

TEST_F(ChoiceMenu, AReplayedAnswerPassesOverTheQuestionsPageAndBacklogRecord)
{
    // The question's line stands in the window and waits, with its voice, in the pending record:
    // the page after the choice would otherwise take both over.
    adv::scenario_progress_t& progress = adv::scenario_progress();
    progress.choiceHistory = {{1, 1}};
    progress.replayActive = true;
    adv::CBacklog& backlog = adv::GetBacklog();
    backlog.AddVoice("La0103");
    adv::current_slot().lineCount = 1;
    select({"A", "B"});
    EXPECT_EQ(answer(), (std::pair{1, 1}));
    EXPECT_EQ(adv::current_slot().lineCount, -1) << "the next text starts a new page";
    EXPECT_TRUE(backlog.pending.voices.empty());
    EXPECT_TRUE(backlog.records.empty());
    backlog.AddVoice("Me0104");
    backlog.Commit();
    ASSERT_EQ(backlog.records.size(), 1u);
    EXPECT_EQ(backlog.records.back().voices, std::vector<std::string>{"Me0104"});
    backlog.Clear();
}

TEST_F(ChoiceMenu, AReplayToTheNextChoiceStopsThereAndShowsIt)
{
    adv::scenario_progress_t& progress = adv::scenario_progress();
    progress.replayActive = true;
    progress.replayToChoice = true;
    adv::AddChoiceOption("A", 0, "");
    EXPECT_TRUE(progress.replayStop);
    select({"B"});
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->count(), 2);
}

TEST_F(ChoiceMenu, TheMenuStandsAboveTheMessageWindowAtItsAnchor)
{
    adv::choice_state().menuAnchor = {0.25f, 0.5f};
    select({"A", "B", "C"});
    adv::CMenu* menu = shown();
    const int pitch = int(1.2 * adv::message_font_size());
    EXPECT_EQ(menu->inner_height(), 3 * pitch);
    EXPECT_EQ(menu->x, -320 + (1280 - (menu->innerRect.right - menu->innerRect.left)) / 2);
    EXPECT_EQ(adv::choice_state().menuAnchor, (std::pair{0.5f, 0.5f}));
}

// A window taller than the picture shows it between bars; the menu stands in the middle of the
// picture, not of the window above it.
TEST_F(ChoiceMenu, InALetterboxedWindowTheMenuIsCentredInThePicture)
{
    core::apply_letterbox(1280, 960);
    const core::view_rect_t view = core::view_rect();
    ASSERT_EQ(view.top, 120);
    select({"A", "B", "C"});
    adv::CMenu* menu = shown();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->y, 120 + (720 - menu->inner_height()) / 2);
    EXPECT_EQ(menu->x, (1280 - (menu->innerRect.right - menu->innerRect.left)) / 2);
    core::apply_letterbox(1280, 720);
}

TEST_F(ChoiceMenu, MessageBoxRowsAndBacklogText)
{
    adv::CMenu* box = adv::ShowMessageBox("*Note/+Title\r\n{b}plain//", true, 100);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->GetItem(0)->text, "Note");
    EXPECT_EQ(box->GetItem(0)->flags, adv::ROW_NO_BAR | adv::ROW_UNSELECTABLE);
    EXPECT_EQ(box->GetItem(0)->color, 0xFF0090FFu);
    EXPECT_EQ(box->GetItem(1)->flags, adv::ROW_NO_BAR | adv::ROW_CENTRED);
    EXPECT_EQ(box->GetItem(2)->flags, adv::ROW_NO_BAR);
    EXPECT_TRUE(box->flags & adv::MENU_MODAL);
    ASSERT_EQ(backlog.size(), 1u);
    EXPECT_EQ(backlog[0].second, "*Note\n+Title\nplain");
}

TEST_F(ChoiceMenu, EnterClosesTheMessageBoxUnlessTheInputGuardRuns)
{
    adv::CMenu* before = make_menu({0}, adv::MENU_NO_INPUT_LOCK);
    before->Activate();
    adv::CMenu* box = adv::ShowMessageBox("Saved.", true, 100);
    ASSERT_EQ(shown(), box);
    adv::scenario_state().inputCooldown = 0.1;
    frame();
    frame({DIK_RETURN});
    EXPECT_EQ(shown(), box);
    adv::scenario_state().inputCooldown = 0;
    frame();
    frame({DIK_RETURN});
    EXPECT_FALSE(adv::CMenu::Listed(box));
    EXPECT_EQ(shown(), before);
}

TEST_F(ChoiceMenu, BraceGroupsLeaveTheBacklogText)
{
    const std::string bo = sjis("ボ"); // its second byte is '{'
    struct {
        std::string in, out;
    } const cases[] = {{"a{b}c", "ac"}, {"a{bc", "a"}, {"{x}{y}z", "z"}, {bo + "{x}" + bo, bo + bo}, {"a}b", "a}b"}};
    for (const auto& c : cases)
        EXPECT_EQ(adv::without_brace_groups(c.in), c.out) << c.in;
}

TEST_F(ChoiceMenu, AMessageBoxLongerThanItsBufferIsCutBetweenCharacters)
{
    std::string text(4094, 'a');
    text += sjis("あい");
    adv::CMenu* box = adv::ShowMessageBox(text, false, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetItem(0)->text.size(), 4094u);
    EXPECT_TRUE(box->flags & adv::MENU_DISABLED);
}

} // namespace
