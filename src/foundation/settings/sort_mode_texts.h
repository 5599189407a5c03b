#pragma once
#include <array>

// The camp's item-sorting modes (settings_t::btl_sort_mode) as the settings dialog and the
// camp's option menu name and explain them, in UTF-8.
namespace orvane {

inline constexpr std::array<const char*, 4> sort_mode_names = {"整頓しない", "ダンジョンでは整頓しない", "整頓できる",
                                                               "自動で整頓する"};

// A summary, one line per mode (its name, tabs, what it does) and the note on the Shift key.
inline constexpr const char* sort_mode_help =
    "道具を整頓するかどうかを決めます。\r\n\r\n整頓しない\t\t整頓コマンドが表示されません。\r\nダンジョンでは整頓しない\t"
    "ダンジョン内では整頓コマンドが表示されません。\r\n整頓できる\t\t整頓コマンドが表示されます。\r\n自動で整頓する\t\t"
    "道具一覧を開くたびに自動で整頓します。\r\n\r\nShiftキーを押しながら道具一覧を開いたときは "
    "この設定を無視し、整頓コマンドを表示します。";

} // namespace orvane
