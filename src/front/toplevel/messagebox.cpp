#include "front/toplevel/messagebox.h"

#include "adv/text/global_words.h"
#include "app/window/dialog_mode.h"
#include "app/process/shell_state.h"
#include "core/ports.h"
#include "device/input/di_application.h"
#include "front/toplevel/menu_placement.h"
#include "foundation/log/version.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"
#include "ui/menu2/grid_menu.h"

#include <algorithm>
#include <string_view>

namespace orvane::front {

namespace {

struct button_t {
    const char* label; // UTF-8
    int id;
};

struct button_set_t {
    std::vector<button_t> buttons;
    int cancel_answer; // 0: cancelling does nothing
};

// The sets of the type word's low four bits; 7 to 15 give the last.
const button_set_t& button_set(unsigned type)
{
    static const std::array<button_set_t, 8> sets{{
        {{}, IDOK},
        {{{"ＯＫ", IDOK}, {"キャンセル", IDCANCEL}}, IDCANCEL},
        {{{"中止", IDABORT}, {"再試行", IDRETRY}, {"無視", IDIGNORE}}, 0},
        {{{"はい", IDYES}, {"いいえ", IDNO}, {"キャンセル", IDCANCEL}}, IDNO},
        {{{"はい", IDYES}, {"いいえ", IDNO}}, IDNO},
        {{{"再試行", IDRETRY}, {"キャンセル", IDCANCEL}}, IDCANCEL},
        {{{"キャンセル", IDCANCEL}, {"再実行", 10}, {"続行", 11}}, IDCANCEL},
        {{{"ＯＫ", IDOK}}, 0},
    }};
    return sets[std::min<unsigned>(type & 0xF, 7)];
}

// The shortcut keys (DirectInput codes) and the answer each chooses, then Space.
struct shortcut_t {
    std::uint8_t dik;
    int id;
};
constexpr std::array<shortcut_t, 8> shortcuts{{
    {0x1E, 3}, {0x13, 4}, {0x17, 5}, {0x15, 6}, {0x31, 7}, {0x23, 9}, {0x14, 10}, {0x2E, 11},
}};
constexpr std::uint8_t dik_space = 0x39;
constexpr std::size_t space_key = shortcuts.size();

// Text lines: the cursor passes over them and deciding on one selects nothing.
constexpr std::uint32_t item_text_line = 0x2;
constexpr D3DCOLOR notice_colour = 0xFFFFFFFF;
constexpr D3DCOLOR question_colour = 0xFF7FF4FF;
constexpr int item_state_unselectable = 0;

bool key_down(std::uint8_t dik)
{
    const DIApplication* device = DIApplication::current();
    return device != nullptr && (device->keys[dik] & 0x80) != 0;
}

} // namespace

messagebox_t::messagebox_t(bool grouped, const char* text, const char* caption, unsigned type, callback_t callback)
    : toplevel_menu_ex(grouped), callback_(std::move(callback)), ok_only_((type & 0xF) == 0),
      silent_((type & MB_SILENT) != 0)
{
    keys_.fill(initial);
    if (app::closing != 0) {
        ask_window(text, caption, type);
        return;
    }
    add_lines(text);
    if (!ok_only_)
        add_buttons(type);
    place_cursor(type);
    frame_and_centre(*menu_);
}

void messagebox_t::ask_window(const char* text, const char* caption, unsigned type)
{
    menu_->ClearItems();
    menu_->SetEnabled(false);
    menu_->SetVisible(false);
    const std::string notice = platform::text::utf8_to_cp932("お知らせ");
    HWND window = platform::win::early_window();
    EnableDialogBox(true);
    win32_result_ = MessageBox(window, text != nullptr ? text : "", caption != nullptr ? caption : notice.c_str(), type);
    EnableDialogBox(false);
    win32_ = true;
    PostMessage(window, WM_MESSAGEBOX_RESULT, 0, 0);
}

void messagebox_t::add_lines(const char* text)
{
    const std::string_view all = text != nullptr ? text : " ";
    const std::uint32_t flags = ok_only_ ? item_text_line : item_text_line | menu2::item_cursor_skips | menu2::item_decide_selects_nothing;
    std::size_t start = 0;
    while (start < all.size()) {
        const std::size_t end = std::min(all.find_first_of("\r\n", start), all.size());
        if (end > start) {
            const std::string_view line = adv::fit_text_buffer(all.substr(start, end - start), "message box line");
            auto item = menu2::make_item_data(flags, std::string(line), ok_only_ ? notice_colour : question_colour);
            item.state = item_state_unselectable;
            menu_->Append(std::move(item));
        }
        start = end + 1;
    }
}

void messagebox_t::add_buttons(unsigned type)
{
    const button_set_t& set = button_set(type);
    for (const button_t& button : set.buttons) {
        auto item = menu2::make_item_data(menu2::item_standard_button, platform::text::utf8_to_cp932(button.label), 0xFFFFFFFF);
        item.id = button.id;
        menu_->Append(std::move(item));
    }
    cancel_allowed_ = set.cancel_answer == IDCANCEL;
    cancel_means_no_ = set.cancel_answer == IDNO;
}

void messagebox_t::place_cursor(unsigned type)
{
    const int items = menu_->GetCurrentColumnSize();
    if (items == 0)
        return;
    const int buttons = ok_only_ ? 0 : static_cast<int>(button_set(type).buttons.size());
    const unsigned default_button = (type >> 8) & 0xF;
    int row = items - 1;
    if (default_button >= 1 && default_button <= 3)
        row = std::min(items - buttons + static_cast<int>(default_button), items - 1);
    menu_->SetCursor(0, row);
}

void messagebox_t::on_decide(menu2::CMenu2& menu, bool decided, const menu2::GridT* cell)
{
    if (ok_only_) {
        close_with(IDOK);
        return;
    }
    if (!decided) {
        if (cancel_means_no_)
            close_with(IDNO);
        else if (cancel_allowed_)
            close_with(IDCANCEL);
        return;
    }
    if (win32_ || cell == nullptr)
        return;
    const menu2::CMenu2Item* item = menu.GetItem(cell->column, cell->row);
    if (item == nullptr)
        return;
    close_with(item->selectable() ? item->id : 0);
}

void messagebox_t::read_keys()
{
    for (std::size_t key = 0; key < keys_.size(); ++key) {
        const bool down = key_down(key == space_key ? dik_space : shortcuts[key].dik);
        key_state_t& state = keys_[key];
        if (down)
            state = (state == released || state == up) ? pressed : held;
        else
            state = (state == pressed || state == held) ? released : up;
    }
}

bool messagebox_t::close_on_id(int id)
{
    const int rows = menu_->GetCurrentColumnSize();
    const int column = menu_->GetCursor().column;
    for (int row = 0; row < rows; ++row) {
        const menu2::CMenu2Item* item = menu_->GetItem(column, row);
        if (item != nullptr && item->selectable() && item->id == id) {
            close_with(id);
            return true;
        }
    }
    return false;
}

bool messagebox_t::on_message(HWND, UINT message, WPARAM, LPARAM)
{
    if (message == WM_MESSAGEBOX_RESULT) {
        close_with(win32_result_);
        return false;
    }
    if (message != WM_TOPLEVEL_UPDATE)
        return true;
    read_keys();
    for (std::size_t key = 0; key < shortcuts.size(); ++key)
        if (keys_[key] == pressed && close_on_id(shortcuts[key].id))
            return false;
    const int cursor_row = menu_->GetCursor().row;
    if (keys_[space_key] == pressed)
        pressed_row_ = cursor_row;
    else if (keys_[space_key] == released) {
        const int pressed_on = pressed_row_;
        pressed_row_ = -1;
        const menu2::CMenu2Item* item = menu_->GetCursorItem();
        if (pressed_on == cursor_row && item != nullptr && item->selectable() && item->id != 0) {
            close_with(item->id);
            return false;
        }
    }
    return true;
}

void messagebox_t::close_with(int result)
{
    if (closed_)
        return;
    closed_ = true;
    // Held so that a menu the callback opens joins this caller object: the hooks hear of no
    // closing in between.
    const auto caller = live_toplevel_caller();
    DIApplication::Refresh();
    flush_key_messages();
    flush_mouse_messages();
    if (!silent_ && (result == IDCANCEL || result == IDNO))
        core::shell_port().play_sound("se002");
    const callback_t callback = callback_;
    close(false); // may destroy the box
    if (callback)
        callback(result);
}

void ask_yes_no(bool grouped, const std::string& question, messagebox_t::callback_t step)
{
    core::shell_port().play_sound("se001");
    push_toplevel_menu(std::make_shared<messagebox_t>(grouped, question.c_str(), version_file_description(),
                                                      MB_SILENT | MB_YESNO, std::move(step)));
}

bool is_message_box_open()
{
    return is_menu_open<messagebox_t>();
}

bool is_quit_question_open()
{
    return is_menu_open<end_messagebox_t>();
}

} // namespace orvane::front
