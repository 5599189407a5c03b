// The window menu's save, load and title commands through the front end to the scenario.
#include "../adv/game_save_fixture.h"

#include "app/window_commands.h"
#include "app/window_services.h"
#include "foundation/version.h"
#include "front/system_actions.h"
#include "front/shell_services.h"
#include "platform/text/cp932.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"

#include <map>

namespace orvane::test {
namespace {

using platform::text::utf8_to_cp932;
using platform::win::shown_dialogs;

constexpr int save_slot_3 = 40403;
constexpr int load_slot_3 = 40203;

// A saved scene (gold 6 at its second page) and the window's boxes answered from the queue.
class SystemActions : public GameSaveFixture {
protected:
    void SetUp() override
    {
        GameSaveFixture::SetUp();
        platform::win::use_headless_video();
        platform::win::clear_dialog_answers();
        platform::win::clear_shown_dialogs();
        script::SetScriptVar("gold", 0);
        play_scene(2);
    }
    void TearDown() override
    {
        platform::win::clear_dialog_answers();
        platform::win::clear_shown_dialogs();
        app::reset_window_services();
        GameSaveFixture::TearDown();
    }

    static int gold() { return script::GetScriptVar("gold"); }

    // The texts of the boxes shown since the last call, each "caption: text".
    static std::vector<std::string> boxes()
    {
        std::vector<std::string> texts;
        for (const auto& box : shown_dialogs())
            texts.push_back(box.title + ": " + box.text);
        platform::win::clear_shown_dialogs();
        return texts;
    }
    static std::string box(const char* caption, const char* text)
    {
        return utf8_to_cp932(caption) + ": " + utf8_to_cp932(text);
    }
};

TEST_F(SystemActions, ASaveToAFreeSlotWritesItWithoutAskingAndTellsUnlessQuick)
{
    EXPECT_FALSE(front::exec_saveload_command(save_slot_3, 0, 0));
    EXPECT_TRUE(std::filesystem::exists(slot_file(3)));
    EXPECT_TRUE(data::slot_header_table()[3].used);
    EXPECT_EQ(boxes(), std::vector<std::string>{box("お知らせ", "ゲームデータを保存しました。")});

    EXPECT_FALSE(front::exec_saveload_command(40404, 0, -1)); // the quick save tells nothing
    EXPECT_TRUE(std::filesystem::exists(slot_file(4)));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(SystemActions, ASaveOverAUsedSlotAsksFirstUnlessToldNotTo)
{
    ASSERT_FALSE(front::exec_saveload_command(save_slot_3, -1, -1));
    const auto first = read_file_bytes(slot_file(3));
    boxes();
    ASSERT_TRUE(adv::save_game({"chapter", "Chapter two", "", "", 1}));

    platform::win::queue_dialog_answer(IDNO);
    front::exec_saveload_command(save_slot_3, 0, 0);
    const auto asked = boxes();
    ASSERT_EQ(asked.size(), 1u);
    // The new title, the slot as the player counts it, and the title it would replace.
    EXPECT_NE(asked[0].find("Chapter two"), std::string::npos) << asked[0];
    EXPECT_NE(asked[0].find("004"), std::string::npos) << asked[0];
    EXPECT_NE(asked[0].find("Chapter one"), std::string::npos) << asked[0];
    EXPECT_EQ(read_file_bytes(slot_file(3)), first);

    platform::win::queue_dialog_answer(IDYES);
    front::exec_saveload_command(save_slot_3, 1, 0);
    EXPECT_EQ(boxes().size(), 2u); // the question and the notice
    EXPECT_NE(read_file_bytes(slot_file(3)), first);

    front::exec_saveload_command(save_slot_3, -1, -1);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(SystemActions, ARefusedSaveIsToldAsAWarning)
{
    adv::forget_save_point();
    front::exec_saveload_command(save_slot_3, 0, -1);
    EXPECT_FALSE(std::filesystem::exists(slot_file(3)));
    const auto told = boxes();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind(utf8_to_cp932("警告！: ゲームデータの保存に失敗しました。"), 0), 0u);
}

TEST_F(SystemActions, ALoadAsksPutsTheSavedGameBackAndTellsOnlyWhenAskedTo)
{
    ASSERT_FALSE(front::exec_saveload_command(save_slot_3, -1, -1));
    script::SetScriptVar("gold", 99);

    platform::win::queue_dialog_answer(IDNO);
    EXPECT_TRUE(front::exec_saveload_command(load_slot_3, 0, 0));
    const auto asked = boxes();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("Chapter one"), std::string::npos) << asked[0];
    EXPECT_EQ(gold(), 99);

    platform::win::queue_dialog_answer(IDYES);
    EXPECT_TRUE(front::exec_saveload_command(load_slot_3, 0, 0));
    EXPECT_EQ(gold(), 6);
    EXPECT_EQ(boxes().size(), 1u); // the question only: a slot item's load tells nothing

    script::SetScriptVar("gold", 99);
    EXPECT_TRUE(front::exec_saveload_command(load_slot_3, -1, 1));
    EXPECT_EQ(gold(), 6);
    EXPECT_EQ(boxes(), std::vector<std::string>{box("お知らせ", "ゲームデータをロードしました。")});
}

TEST_F(SystemActions, AnEmptySlotFailsToLoadAndOtherCommandsDoNothing)
{
    script::SetScriptVar("gold", 99);
    EXPECT_TRUE(front::exec_saveload_command(load_slot_3, -1, 0));
    EXPECT_EQ(gold(), 99);
    EXPECT_EQ(boxes(), std::vector<std::string>{box("警告！", "ゲームデータのロードに失敗しました。")});
    EXPECT_FALSE(front::exec_saveload_command(41000, -1, 0));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(SystemActions, TheWindowMenuSavesLoadsAndListsTheSlotsThroughTheInstalledServices)
{
    front::install_shell_services();
    HWND window = platform::win::early_window();
    // A slot item with the code that says not to ask.
    app::run_window_command(window, (WPARAM{0x7F01} << 16) | save_slot_3, 0);
    EXPECT_TRUE(std::filesystem::exists(slot_file(3)));

    std::map<int, std::string> slots;
    app::window_services().list_save_slots([&](int command, const std::string& text) { slots[command] = text; });
    EXPECT_NE(slots[save_slot_3].find("Chapter one"), std::string::npos) << slots[save_slot_3];
    EXPECT_NE(slots[load_slot_3].find("Chapter one"), std::string::npos) << slots[load_slot_3];
    EXPECT_EQ(slots[40405].find("Chapter one"), std::string::npos) << slots[40405];

    script::SetScriptVar("gold", 99);
    app::run_window_command(window, (WPARAM{0x7F01} << 16) | load_slot_3, 0);
    EXPECT_EQ(gold(), 6);
}

TEST_F(SystemActions, TheTitleCommandAsksAndOnYesRestartsTheScenario)
{
    front::install_shell_services();
    HWND window = platform::win::early_window();
    platform::win::queue_dialog_answer(IDNO);
    app::run_window_command(window, app::command_return_to_title, 0);
    const std::string question = version_file_description() + (": " + utf8_to_cp932("タイトルに戻ってもよろしいですか？"));
    EXPECT_EQ(boxes(), std::vector<std::string>{question});
    EXPECT_EQ(stack_entries(), std::vector<std::string>{"scene:top"});

    platform::win::queue_dialog_answer(IDYES);
    app::run_window_command(window, app::command_return_to_title, 0);
    EXPECT_EQ(stack_entries(), std::vector<std::string>{"scene:restart"});
    EXPECT_EQ(gold(), 0); // the game state started again
}

} // namespace
} // namespace orvane::test
