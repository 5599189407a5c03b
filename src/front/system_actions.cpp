#include "front/system_actions.h"

#include "adv/game_save.h"
#include "adv/scenario_reset.h"
#include "app/dialog_mode.h"
#include "app/window_commands.h"
#include "data/save_header.h"
#include "foundation/version.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"

#include <cstdio>
#include <string>

namespace orvane::front {

namespace {

// Slots above this one are the automatic and interrupt saves: never asked about.
constexpr int last_player_slot = 99;

// The overwrite and load questions start on "No".
constexpr UINT ask_starting_on_no = MB_YESNO | MB_DEFBUTTON2;

using platform::text::utf8_to_cp932;

int show_box(const std::string& text, const std::string& caption, UINT type)
{
    EnableDialogBox(true);
    const int answer = MessageBox(platform::win::early_window(), text.c_str(), caption.c_str(), type);
    EnableDialogBox(false);
    return answer;
}

bool player_agrees(const std::string& question, UINT type)
{
    app::play_command_sound("se001");
    return show_box(question, version_file_description(), type) == IDYES;
}

void tell(const char* text, const char* caption) { show_box(utf8_to_cp932(text), utf8_to_cp932(caption), MB_OK); }

std::string save_question(int slot, const data::slot_header_t& header)
{
    const std::string format = utf8_to_cp932("   『%s』を\r\n%03d『%s』に\r\n上書き保存します。よろしいですか？");
    char text[4096];
    std::snprintf(text, sizeof text, format.c_str(), adv::current_save_title().c_str(), slot + 1,
                  header.title.c_str());
    return text;
}

std::string load_question(const data::slot_header_t& header)
{
    const std::string format = utf8_to_cp932("『%s』を\r\nロードします。よろしいですか？");
    char text[1024];
    std::snprintf(text, sizeof text, format.c_str(), header.used ? header.title.c_str() : "");
    return text;
}

void save_and_notify(int command, int slot, int ask, int notice)
{
    const data::slot_header_t& header = data::slot_header_table()[slot];
    if (ask >= 0 && slot <= last_player_slot && header.used && !player_agrees(save_question(slot, header), ask_starting_on_no)) {
        app::play_command_sound("se002");
        return;
    }
    if (adv::SaveGameData(command, false, 1) != adv::saveload_done) {
        app::play_command_sound("se003");
        tell("ゲームデータの保存に失敗しました。\r\n \r\n"
             "セーブが出来ない原因としてセキュリティソフトの影響が考えられます。\r\n"
             "お手数ですが、一時的に機能を停止するか除外指定してみてください。\r\n"
             "詳しくはお使いのセキュリティソフトのマニュアルをご覧ください。",
             "警告！");
        return;
    }
    app::play_command_sound("se001");
    if (notice >= 0)
        tell("ゲームデータを保存しました。", "お知らせ");
}

void load_and_notify(int command, int slot, int ask, int notice)
{
    const data::slot_header_t& header = data::slot_header_table()[slot];
    if (ask >= 0 && slot <= last_player_slot && !player_agrees(load_question(header), ask_starting_on_no)) {
        app::play_command_sound("se002");
        return;
    }
    if (adv::Script::SetData(0, command, false) != adv::saveload_done) {
        app::play_command_sound("se003");
        tell("ゲームデータのロードに失敗しました。", "警告！");
        return;
    }
    if (notice > 0)
        tell("ゲームデータをロードしました。", "お知らせ");
}

} // namespace

void ask_return_to_title()
{
    if (!player_agrees(utf8_to_cp932("タイトルに戻ってもよろしいですか？"), MB_YESNO)) {
        app::play_command_sound("se002");
        return;
    }
    adv::RestartScript();
    app::play_command_sound("se001");
}

bool exec_saveload_command(int command, int ask, int notice)
{
    if (const int slot = data::save_slot_for_command(command); slot >= 0) {
        save_and_notify(command, slot, ask, notice);
        return false;
    }
    if (const int slot = data::load_slot_for_command(command); slot >= 0) {
        load_and_notify(command, slot, ask, notice);
        return true;
    }
    app::play_command_sound("se003");
    return false;
}

} // namespace orvane::front
