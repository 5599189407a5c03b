#include "app/window/text_request.h"

#include "app/window/dialog_mode.h"
#include "foundation/log/version.h"
#include "platform/win/dialog.h"
#include "platform/win/window.h"

namespace orvane::app {

namespace {

std::shared_ptr<INPUTTEXTINFO> current;

// The text box's edit field.
constexpr int edit_control = 1298;

} // namespace

std::shared_ptr<INPUTTEXTINFO> request_input_text(std::string prompt, std::string default_text)
{
    auto request = std::make_shared<INPUTTEXTINFO>();
    request->prompt = std::move(prompt);
    request->text = std::move(default_text);
    if (current && current->state == INPUTTEXTINFO::requested)
        current->state = INPUTTEXTINFO::replaced;
    current = request;
    PostMessage(platform::win::early_window(), WM_APP_INPUT_TEXT, 0, 0);
    return request;
}

std::shared_ptr<INPUTTEXTINFO> current_text_request()
{
    return current;
}

void show_text_input(HWND owner)
{
    std::shared_ptr<INPUTTEXTINFO> request = current;
    if (!request)
        return;
    request->state = INPUTTEXTINFO::opening;
    std::string text = request->text;
    platform::win::dialog_t dialog;
    dialog.title = version_file_description();
    dialog.body = [&](platform::win::dialog_frame_t& frame) {
        if (frame.first_turn())
            request->state = INPUTTEXTINFO::shown;
        frame.text(request->prompt);
        if (frame.edit_text(edit_control, "##text", text) && text.size() > std::size_t(request->max_length))
            text.resize(std::size_t(request->max_length));
        if (frame.button(IDOK, "OK")) {
            request->text = text;
            request->ok = 1;
            frame.end(IDOK);
        }
        frame.same_line();
        if (frame.button(IDCANCEL, "Cancel"))
            frame.end(IDCANCEL);
    };
    EnableDialogBox(true);
    platform::win::run_modal_dialog(owner, dialog);
    EnableDialogBox(false);
    request->state = INPUTTEXTINFO::closed;
}

} // namespace orvane::app
