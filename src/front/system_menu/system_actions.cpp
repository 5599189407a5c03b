#include "front/system_menu/system_actions.h"

#include "adv/save/game_save.h"
#include "core/ports.h"
#include "data/saves/save_header.h"
#include "front/toplevel/messagebox.h"
#include "front/system_menu/system_action_ports.h"
#include "front/system_menu/system_voice.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"

#include <cstdio>
#include <string>

namespace orvane::front {

namespace {

using platform::text::utf8_to_cp932;

void tell(bool grouped, const char* text, const char* caption)
{
    push_toplevel_menu(std::make_shared<messagebox_t>(grouped, utf8_to_cp932(text).c_str(),
                                                      utf8_to_cp932(caption).c_str(), MB_OK, nullptr));
}

void report(const saveload_done_t& done, int result)
{
    if (done)
        done(result);
}

// The command of a slot 0-110 from the first command of its kind; 0 for any other slot.
int slot_command(int first_command, int slot)
{
    return slot >= 0 && slot < data::save_slot_count ? first_command + slot : 0;
}

// What a save or load needs once the player has answered.
struct process_t {
    int slot;
    int command;
    bool grouped;
    int notice;
    saveload_done_t done;
};

void save_step(const process_t& process, int answer)
{
    if (answer != IDYES) {
        report(process.done, saveload_declined);
        core::shell_port().play_sound("se002");
        return;
    }
    const int command = process.command != 0 ? process.command : slot_command(data::first_save_command, process.slot);
    const int result = system_action_ports().save_game(command);
    report(process.done, result);
    if (result == adv::saveload_done) {
        run_system_voice("post_save", "se001");
        if (process.notice >= 0)
            tell(process.grouped, "ゲームデータを保存しました。", "お知らせ");
        return;
    }
    core::shell_port().play_sound("se003");
    tell(process.grouped,
         "ゲームデータの保存に失敗しました。\r\n \r\n"
         "セーブが出来ない原因としてセキュリティソフトの影響が考えられます。\r\n"
         "お手数ですが、一時的に機能を停止するか除外指定してみてください。\r\n"
         "詳しくはお使いのセキュリティソフトのマニュアルをご覧ください。",
         "警告！");
}

void load_step(const process_t& process, int answer)
{
    if (answer != IDYES) {
        report(process.done, saveload_declined);
        core::shell_port().play_sound("se002");
        return;
    }
    const int command = process.command != 0 ? process.command : slot_command(data::first_load_command, process.slot);
    const int result = system_action_ports().load_game(command);
    // The running game was given up: the modes waiting below the menus must not resume.
    if (result == adv::saveload_done || result == adv::saveload_state_replaced)
        mark_toplevel_caller_forced();
    report(process.done, result);
    if (result == adv::saveload_done) {
        run_system_voice("post_load", nullptr);
        if (process.notice > 0)
            tell(process.grouped, "ゲームデータをロードしました。", "お知らせ");
        return;
    }
    core::shell_port().play_sound("se003");
    tell(process.grouped, "ゲームデータのロードに失敗しました。", "警告！");
}

// The slot's stored title; empty for an unused slot or one outside the table.
std::string slot_title(int slot)
{
    data::slot_header_t header;
    return data::read_header(unsigned(slot), header) ? header.title : std::string();
}

} // namespace

void SaveAndNotify(int slot, int command, bool grouped, int ask_mode, int notice, saveload_done_t done)
{
    process_t process{slot, command, grouped, notice, std::move(done)};
    data::slot_header_t header;
    const bool overwriting = slot >= 0 && slot < data::player_slot_count && data::read_header(unsigned(slot), header);
    if (ask_mode < 0 || !overwriting) {
        run_system_voice("pre_save_no_ask", nullptr);
        save_step(process, IDYES);
        return;
    }
    run_system_voice("pre_save", nullptr);
    const std::string format = utf8_to_cp932("   『%s』を\r\n%03d『%s』に\r\n上書き保存します。よろしいですか？");
    char text[4096];
    std::snprintf(text, sizeof text, format.c_str(), system_action_ports().current_title().c_str(), slot + 1, header.title.c_str());
    ask_yes_no(grouped, text, [process](int answer) { save_step(process, answer); });
}

void LoadAndNotify(int slot, int command, bool grouped, int ask_mode, int notice, saveload_done_t done)
{
    process_t process{slot, command, grouped, notice, std::move(done)};
    if (ask_mode < 0 || slot < 0 || slot >= data::player_slot_count) {
        run_system_voice("pre_load_no_ask", nullptr);
        load_step(process, IDYES);
        return;
    }
    run_system_voice("pre_load", nullptr);
    const std::string format = utf8_to_cp932("『%s』を\r\nロードします。よろしいですか？");
    char text[1024];
    std::snprintf(text, sizeof text, format.c_str(), slot_title(slot).c_str());
    ask_yes_no(grouped, text, [process](int answer) { load_step(process, answer); });
}

bool exec_saveload_command(int command, int ask_mode, int notice)
{
    if (const int slot = data::save_slot_for_command(command); slot >= 0) {
        SaveAndNotify(slot, command, false, ask_mode, notice, {});
        return false;
    }
    if (const int slot = data::load_slot_for_command(command); slot >= 0) {
        LoadAndNotify(slot, command, false, ask_mode, notice, {});
        return true;
    }
    core::shell_port().play_sound("se003");
    return false;
}

} // namespace orvane::front
