#include "front/settings/font_offset_dialog.h"

#include "adv/text/message_font.h"
#include "app/window/balloon_tip.h"
#include "core/view_rect.h"
#include "foundation/settings/face_shift.h"
#include "front/settings/font_offset.h"
#include "front/settings/font_offset_preview.h"
#include "platform/gdiplus/logfont.h"
#include "platform/text/cp932.h"
#include "platform/win/beep.h"
#include "platform/win/dpi.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>

namespace orvane::front {

namespace {

using platform::text::utf8_to_cp932;

struct offset_edit_t {
    std::string face; // code page 932
    std::string text;
    std::string last_valid;
    std::optional<std::string> previewed; // the text the preview was drawn for
    offset_preview_t preview;
};

// The edit's number of hundredths; 0 while the text holds none.
int typed_percent(const std::string& text)
{
    int percent = 0;
    std::from_chars(text.data(), text.data() + text.size(), percent);
    return percent;
}

// Drawn again only when the text changed: the faces are opened for each drawing.
void draw_preview(platform::win::dialog_frame_t& frame, offset_edit_t& edit)
{
    if (edit.previewed != edit.text) {
        const int character_height = offset_preview_character_height(
            adv::message_font_size(), platform::win::window_dpi_scale(platform::win::early_window()).y);
        const int width = static_cast<int>(core::view_scale() * font_offset_preview_width);
        const LOGFONTA& built_in = adv::default_message_font().logfont;
        edit.preview = draw_offset_preview(width, 2 * character_height, character_height,
                                           {adv::message_font_setting().logfont, static_cast<float>(typed_percent(edit.text)) / 100.0f},
                                           {built_in, reg_read_font_real(logfont_face_name(built_in), true)});
        edit.previewed = edit.text;
    }
    frame.picture(font_offset_preview_control, edit.preview.width, edit.preview.height, edit.preview.argb);
}

void draw_offset_dialog(platform::win::dialog_frame_t& frame, offset_edit_t& edit)
{
    if (frame.first_turn()) {
        edit.face = std::string(logfont_face_name(adv::message_font_setting().logfont));
        edit.text = edit.last_valid = std::to_string(font_offset_percent(edit.face, true));
    }
    frame.text(edit.face);
    frame.text(std::string(logfont_face_name(adv::default_message_font().logfont)));
    const std::string adjust_help =
        utf8_to_cp932("メッセージウィンドウに表示する文字の縦方向の位置を調整します。\r\n次のメッセージから有効になります。");
    if (frame.edit_text(font_offset_edit, "##offset", edit.text)) {
        if (is_offset_text(edit.text)) {
            edit.last_valid = edit.text;
        } else {
            edit.text = edit.last_valid;
            MessageBeep(MB_ICONERROR);
        }
    }
    app::balloon_tip(frame, adjust_help);
    frame.same_line();
    int position = typed_percent(edit.text);
    if (frame.up_down(font_offset_up_down, -font_offset_limit, font_offset_limit, position))
        edit.text = edit.last_valid = std::to_string(position);
    app::balloon_tip(frame, adjust_help);
    if (frame.button(font_offset_default_button, utf8_to_cp932("標準に戻す")) &&
        MessageBox(nullptr, utf8_to_cp932("標準設定に戻しますか？").c_str(), utf8_to_cp932("確認").c_str(),
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
        edit.text = edit.last_valid = std::to_string(font_offset_percent(edit.face, false));
    app::balloon_tip(frame, utf8_to_cp932("メッセージウィンドウに表示する文字の縦方向の位置を標準設定に戻します。"));
    draw_preview(frame, edit);
    if (frame.button(IDOK, "OK")) {
        if (store_font_offset(edit.face, edit.text)) {
            adv::load_message_font();
            frame.end(1);
        } else {
            MessageBeep(MB_ICONERROR); // no number: the dialog stays
        }
    }
    frame.same_line();
    if (frame.button(IDCANCEL, utf8_to_cp932("キャンセル")))
        frame.end(2);
}

} // namespace

platform::win::dialog_t font_offset_dialog()
{
    platform::win::dialog_t dialog;
    dialog.title = utf8_to_cp932("メッセージ文字の縦方向の位置の調整");
    auto edit = std::make_shared<offset_edit_t>();
    dialog.body = [edit](platform::win::dialog_frame_t& frame) { draw_offset_dialog(frame, *edit); };
    return dialog;
}

int run_font_offset_dialog()
{
    return platform::win::run_modal_dialog(platform::win::early_window(), font_offset_dialog());
}

} // namespace orvane::front
