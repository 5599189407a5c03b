#pragma once
// The game's own question or notice: a top-level menu with the parameters and answers of the
// Win32 message box (MB_ types, ID results), the answer delivered to a callback after the box
// has left the open list. While the program is closing the window's own message box asks
// instead.
#include "front/toplevel/toplevel_menu.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace orvane::front {

// The type word's own bit: no "se002" on a Cancel or No answer.
inline constexpr unsigned MB_SILENT = 0x10000000;

class messagebox_t : public toplevel_menu_ex {
public:
    using callback_t = std::function<void(int result)>;

    // Null text: one blank line. Null caption: "お知らせ" (the window's box only).
    messagebox_t(bool grouped, const char* text, const char* caption, unsigned type, callback_t callback);

    void on_decide(menu2::CMenu2& menu, bool decided, const menu2::GridT* cell) override;
    bool on_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;

private:
    // Key states of the box's shortcut keys and Space.
    enum key_state_t : std::uint8_t { pressed, held, released, up, initial };

    void ask_window(const char* text, const char* caption, unsigned type);
    void add_lines(const char* text);
    void add_buttons(unsigned type);
    void place_cursor(unsigned type);
    void read_keys();
    // Closes with the first selectable button of that id; false when there is none.
    bool close_on_id(int id);
    void close_with(int result);

    callback_t callback_;
    int win32_result_ = 0;
    bool ok_only_;
    bool silent_;
    bool win32_ = false;
    bool cancel_allowed_ = false;
    bool cancel_means_no_ = false;
    bool closed_ = false;
    int pressed_row_ = -1;
    std::array<key_state_t, 9> keys_;
};

// The quit question, so that it can be told apart among the open menus.
class end_messagebox_t : public messagebox_t {
public:
    using messagebox_t::messagebox_t;
};

// Asks a Yes/No question under the program's description, starting on "いいえ", with "se001";
// the box plays nothing of its own for No: the answer's step does.
void ask_yes_no(bool grouped, const std::string& question, messagebox_t::callback_t step);

bool is_message_box_open();
bool is_quit_question_open();

} // namespace orvane::front
