// The disguise's own questions, asked over whatever it shows: "Yes" and a default "No".
#include "app/window/dialog_mode.h"
#include "foundation/log/version.h"
#include "front/disguise/disguise.h"
#include "platform/text/cp932.h"
#include "platform/win/dialog.h"
#include "platform/win/window.h"

namespace orvane::front {

namespace {

using platform::text::utf8_to_cp932;

platform::win::dialog_t disguise_question(std::string_view question, std::string_view caption)
{
    platform::win::dialog_t dialog;
    dialog.title = utf8_to_cp932(caption);
    dialog.default_command = IDNO;
    dialog.cancel_command = IDNO;
    dialog.body = [text = utf8_to_cp932(question)](platform::win::dialog_frame_t& frame) {
        frame.text(text);
        if (frame.button(IDYES, utf8_to_cp932("はい(&Y)")))
            frame.end(IDYES);
        frame.same_line();
        if (frame.button(IDNO, utf8_to_cp932("いいえ(&N)")))
            frame.end(IDNO);
    };
    return dialog;
}

} // namespace

int disguise_t::ask(std::string_view question, std::optional<std::string> caption)
{
    if (!caption)
        caption = caption_;
    if (!caption)
        caption = platform::text::cp932_to_utf8(version_file_description());
    // A question asked while a dialog (the editor) holds dialog mode does not enter it again.
    const bool enter_dialog_mode = app::dialog_depth == 0;
    if (enter_dialog_mode)
        EnableDialogBox(true);
    const int answer = platform::win::run_modal_dialog(platform::win::early_window(), disguise_question(question, *caption));
    if (enter_dialog_mode)
        EnableDialogBox(false);
    return answer == IDYES ? IDYES : IDNO;
}

int disguise_t::ask_restore(std::optional<std::string> caption)
{
    return needs_confirmation() && ask("戻しますか？", std::move(caption)) == IDNO ? 1 : 0;
}

int disguise_t::ask_quit(std::optional<std::string> caption)
{
    return needs_confirmation() && ask("終了しますか？", std::move(caption)) == IDNO ? 1 : 0;
}

} // namespace orvane::front
