// The game's message boxes: the button sets of the type word, the default button, the cancel
// answers, the shortcut keys and Space, and the callback after the box has left the list.
#include "front/toplevel/toplevel_fixture.h"

#include "app/process/shell_state.h"
#include "front/toplevel/messagebox.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"
#include "device/d3d/font/d3dfont.h"
#include "ui/menu2/font.h"
#include "ui/menu2/grid_menu.h"

namespace orvane::test {
namespace {

using front::open_toplevel_menus;
using platform::text::utf8_to_cp932;

class messagebox_test : public toplevel_test {
protected:
    std::shared_ptr<front::messagebox_t> ask(unsigned type, const char* text = "q")
    {
        auto box = std::make_shared<front::messagebox_t>(true, text, nullptr, type, [this](int result) { answers_given.push_back(result); });
        front::push_toplevel_menu(box);
        return box;
    }

    // One frame of the host with the given keys down.
    void update(std::initializer_list<int> keys = {})
    {
        input->prevKeys = input->keys;
        input->keys = {};
        for (int key : keys)
            input->keys[std::size_t(key)] = 0x80;
        if (const auto host = front::live_toplevel())
            host->Update(1.0 / 60);
    }

    static std::vector<std::string> rows(front::messagebox_t& box)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < box.menu().GetCurrentColumnSize(); ++row)
            texts.push_back(box.menu().GetItem(0, row)->text);
        return texts;
    }

    std::vector<int> answers_given;
};

struct button_set_case {
    unsigned type;
    std::vector<const char*> labels; // UTF-8
    std::vector<int> ids;
    int cancel_answer; // 0: cancelling is ignored
};

TEST_F(messagebox_test, EachTypeWordGivesItsButtonsAndItsCancelAnswer)
{
    const std::vector<button_set_case> cases = {
        {MB_OK, {}, {}, IDOK},
        {MB_OKCANCEL, {"ＯＫ", "キャンセル"}, {1, 2}, IDCANCEL},
        {MB_ABORTRETRYIGNORE, {"中止", "再試行", "無視"}, {3, 4, 5}, 0},
        {MB_YESNOCANCEL, {"はい", "いいえ", "キャンセル"}, {6, 7, 2}, IDNO},
        {MB_YESNO, {"はい", "いいえ"}, {6, 7}, IDNO},
        {MB_RETRYCANCEL, {"再試行", "キャンセル"}, {4, 2}, IDCANCEL},
        {6, {"キャンセル", "再実行", "続行"}, {2, 10, 11}, IDCANCEL},
        {7, {"ＯＫ"}, {1}, 0},
        {15, {"ＯＫ"}, {1}, 0},
        {MB_YESNO | MB_ICONQUESTION | front::MB_SILENT, {"はい", "いいえ"}, {6, 7}, IDNO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        answers_given.clear();
        auto box = ask(c.type);
        ASSERT_EQ(box->menu().GetCurrentColumnSize(), 1 + int(c.labels.size()));
        EXPECT_EQ(box->menu().GetItem(0, 0)->text, "q");
        EXPECT_FALSE(box->menu().GetItem(0, 0)->selectable());
        EXPECT_EQ(box->menu().GetItem(0, 0)->colour, c.labels.empty() ? 0xFFFFFFFFu : 0xFF7FF4FFu);
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            const menu2::CMenu2Item* button = box->menu().GetItem(0, int(i) + 1);
            EXPECT_EQ(button->text, utf8_to_cp932(c.labels[i]));
            EXPECT_EQ(button->id, c.ids[i]);
            EXPECT_TRUE(button->selectable());
        }

        box->on_decide(box->menu(), false, nullptr);
        if (c.cancel_answer == 0) {
            EXPECT_TRUE(answers_given.empty());
            EXPECT_EQ(open_toplevel_menus().size(), 1u);
            box->close(false);
        } else {
            EXPECT_EQ(answers_given, std::vector<int>{c.cancel_answer});
            EXPECT_TRUE(open_toplevel_menus().empty());
        }
    }
}

TEST_F(messagebox_test, TheCursorStartsOnTheDefaultButtonOrTheLast)
{
    const std::vector<std::pair<unsigned, int>> cases = {
        {MB_YESNO, 2},                         // "いいえ"
        {MB_YESNO | MB_DEFBUTTON2, 2},
        {MB_YESNOCANCEL, 3},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, 2},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, 3},
        {MB_OKCANCEL | 0x300, 2},              // a fourth button: clamped to the last
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, 2},
        {MB_OK, 0},
    };
    for (const auto& [type, row] : cases) {
        SCOPED_TRACE(type);
        auto box = ask(type);
        EXPECT_EQ(box->menu().GetCursor().row, row);
        box->close(false);
    }
}

TEST_F(messagebox_test, TheBoxStandsFramedInTheMiddleOfTheScreenWithItsLongestLineInsideIt)
{
    for (const char* text : {"q", "a question that is a good deal longer than its buttons\nand a second line"}) {
        const auto box = ask(MB_YESNO, text);
        menu2::CMenu2& menu = box->menu();
        menu.ApplyPendingChanges();
        const menu2::frect_t outer = menu.OuterRect();
        EXPECT_NEAR((outer.left + outer.right) / 2, 640, 1) << text;
        EXPECT_NEAR((outer.top + outer.bottom) / 2, 360, 1) << text;
        const auto font = menu2::GetFont(menu.ItemFontSize());
        ASSERT_NE(font, nullptr);
        for (int row = 0; row < menu.RowCount(); ++row) {
            const std::string& line = menu.GetItem(0, row)->text;
            d3d::text_size_t size;
            font->MeasureText(&size, line.data(), line.data() + line.size(), 0, nullptr);
            EXPECT_GT(size.cx, 0) << line;
            EXPECT_GE(menu.CellSize().x, float(size.cx)) << line;
            EXPECT_GE(menu.CellRect(0, row).left, outer.left) << line;
            EXPECT_LE(menu.CellRect(0, row).right, outer.right) << line;
        }
        EXPECT_EQ(menu.CellRect(0, menu.RowCount() - 1).bottom + 8, outer.bottom) << "the last row inside the frame";
        box->close(false);
    }
}

TEST_F(messagebox_test, DecidingAnswersTheButtonsIdAndATextLineNothing)
{
    auto box = ask(MB_YESNOCANCEL);
    box->on_decide(box->menu(), true, nullptr); // the toolkit's decision on a text line
    const menu2::GridT past_the_end{0, 4};
    box->on_decide(box->menu(), true, &past_the_end);
    EXPECT_TRUE(answers_given.empty());

    const menu2::GridT cancel{0, 3};
    box->on_decide(box->menu(), true, &cancel);
    EXPECT_EQ(answers_given, std::vector<int>{IDCANCEL});
    EXPECT_TRUE(open_toplevel_menus().empty());

    answers_given.clear();
    auto notice = ask(MB_OK);
    notice->on_decide(notice->menu(), true, nullptr);
    EXPECT_EQ(answers_given, std::vector<int>{IDOK});
}

TEST_F(messagebox_test, TheTextSplitsAtLineEndsWithoutEmptyLines)
{
    auto box = ask(MB_OK, "a\r\n\r\nb\rc\n");
    EXPECT_EQ(rows(*box), (std::vector<std::string>{"a", "b", "c"}));
    box->close(false);
    auto blank = ask(MB_OK, nullptr);
    EXPECT_EQ(rows(*blank), std::vector<std::string>{" "});
}

struct key_case {
    unsigned type;
    int dik;
    int answer; // 0: nothing
};

TEST_F(messagebox_test, ShortcutKeysChooseTheirButtonWhereTheSetHasIt)
{
    const std::vector<key_case> cases = {
        {MB_YESNO, 0x15, IDYES},           {MB_YESNO, 0x31, IDNO},      {MB_YESNO, 0x1E, 0},
        {MB_YESNO, 0x23, 0},               {MB_ABORTRETRYIGNORE, 0x1E, IDABORT},
        {MB_ABORTRETRYIGNORE, 0x13, IDRETRY}, {MB_ABORTRETRYIGNORE, 0x17, IDIGNORE},
        {6, 0x14, 10},                     {6, 0x2E, 11},              {MB_YESNOCANCEL, 0x2E, 0},
        {MB_OKCANCEL, 0x15, 0},            {MB_OK, 0x31, 0},           {MB_RETRYCANCEL, 0x13, IDRETRY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " key " << c.dik);
        answers_given.clear();
        auto box = ask(c.type);
        update();
        update({c.dik});
        if (c.answer == 0) {
            EXPECT_TRUE(answers_given.empty());
            box->close(false);
        } else {
            EXPECT_EQ(answers_given, std::vector<int>{c.answer});
        }
        EXPECT_TRUE(open_toplevel_menus().empty());
    }
}

TEST_F(messagebox_test, AKeyHeldWhileTheBoxAppearsDoesNothingUntilReleased)
{
    input->keys[0x15] = 0x80;
    input->keys[0x39] = 0x80;
    auto box = ask(MB_YESNO);
    update({0x15, 0x39});
    update({}); // Space released: it was never pressed on the box
    EXPECT_TRUE(answers_given.empty());
    update({0x15});
    EXPECT_EQ(answers_given, std::vector<int>{IDYES});
}

TEST_F(messagebox_test, SpaceChoosesOnlyWhenPressedAndReleasedOnTheSameButton)
{
    auto box = ask(MB_YESNO);
    update();
    update({0x39});
    box->menu().SetCursor(0, 1);
    update();
    EXPECT_TRUE(answers_given.empty());

    update({0x39});
    update();
    EXPECT_EQ(answers_given, std::vector<int>{IDYES});
}

TEST_F(messagebox_test, TheCallbackRunsAfterTheBoxLeftAndABoxItOpensJoinsTheCaller)
{
    front::add_toplevel_hook(recording_hook, const_cast<char*>("h"));
    std::shared_ptr<front::toplevel_menu_t::caller_t> caller_seen;
    bool listed_during_callback = true;
    auto first = std::make_shared<front::messagebox_t>(true, "q", nullptr, MB_YESNO, [&](int) {
        listed_during_callback = !open_toplevel_menus().empty();
        caller_seen = front::live_toplevel_caller();
        front::push_toplevel_menu(std::make_shared<front::messagebox_t>(true, "next", nullptr, MB_OK, nullptr));
    });
    const std::weak_ptr<front::toplevel_menu_t::caller_t> caller = front::live_toplevel_caller();
    front::push_toplevel_menu(first);
    first.reset();
    update();
    update({0x15});

    EXPECT_FALSE(listed_during_callback);
    EXPECT_EQ(caller_seen, caller.lock());
    caller_seen.reset();
    EXPECT_EQ(open_toplevel_menus().size(), 1u);
    EXPECT_EQ(heard(), std::vector<std::string>{"open:h"});

    // The empty callback of the notice: closing is all.
    auto notice = open_toplevel_menus().front();
    notice->on_decide(notice->menu(), true, nullptr);
    notice.reset();
    EXPECT_TRUE(open_toplevel_menus().empty());
    EXPECT_EQ(heard(), (std::vector<std::string>{"open:h", "close:h"}));
}

TEST_F(messagebox_test, TheQuitQuestionIsKnownAmongTheOpenMenus)
{
    auto box = ask(MB_YESNO);
    EXPECT_TRUE(front::is_message_box_open());
    EXPECT_FALSE(front::is_quit_question_open());
    front::push_toplevel_menu(std::make_shared<front::end_messagebox_t>(false, "quit?", nullptr, MB_YESNO, nullptr));
    EXPECT_TRUE(front::is_quit_question_open());
}

TEST_F(messagebox_test, WhileTheProgramClosesTheWindowsBoxAsksAndTheAnswerComesOneMessageLater)
{
    platform::win::clear_dialog_answers();
    platform::win::queue_dialog_answer(IDNO);
    app::closing = 1;
    auto box = ask(MB_YESNO);
    app::closing = 0;
    EXPECT_FALSE(box->menu().IsVisible());
    EXPECT_EQ(box->menu().GetCurrentColumnSize(), 0);
    EXPECT_TRUE(answers_given.empty());

    MSG message{};
    ASSERT_TRUE(PeekMessage(&message, nullptr, front::WM_MESSAGEBOX_RESULT, front::WM_MESSAGEBOX_RESULT, PM_REMOVE));
    CProcess::Top()->OnMessage(message.hwnd, message.message, message.wParam, message.lParam);
    EXPECT_EQ(answers_given, std::vector<int>{IDNO});
    EXPECT_TRUE(open_toplevel_menus().empty());
}

} // namespace
} // namespace orvane::test
