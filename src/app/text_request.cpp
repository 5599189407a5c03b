#include "app/text_request.h"

#include "platform/win/window.h"

namespace orvane::app {

namespace {

std::shared_ptr<INPUTTEXTINFO> current;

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

} // namespace orvane::app
