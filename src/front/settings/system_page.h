#pragma once
// The "動作環境" page of the settings dialog: the machine's processor, memory, system, drives,
// video card and sound device, or the whole log file instead, and the log copied to the
// clipboard for a support mail.
#include "front/settings/system_info_texts.h"
#include "platform/win/dialog.h"

#include <string>

namespace orvane::front {

inline constexpr int detailed_view_check = 1228;
inline constexpr int copy_log_button = 1229;
inline constexpr int drive_combo = 1356;
inline constexpr int log_view_edit = 1230;

// The page as it shows: the summary, and the log (code page 932) in the detailed view.
struct system_page_view_t {
    system_summary_t summary;
    bool detailed = false;
    std::string log;
};
const system_page_view_t& system_page_view();

// Puts the log file's text on the clipboard; false, the clipboard unchanged, when the log cannot
// be read or the clipboard does not take it.
bool copy_log_to_clipboard();

// The page's parts (see settings_page_t); it stores nothing.
void open_system_page();
void draw_system_page(platform::win::dialog_frame_t& frame);
void close_system_page();

// Gives the dialog's "動作環境" tab this page.
void install_system_page();

} // namespace orvane::front
