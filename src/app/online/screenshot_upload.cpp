#include "app/online/screenshot_upload.h"

#include "app/online/info_server.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"

#include <cstdlib>

namespace orvane::app {
namespace {

constexpr int send_command = 1;
constexpr int cancel_command = 2;
constexpr int title_edit = 1305;
constexpr int spoiler_check = 1306;

using platform::text::utf8_to_cp932;

int message_box(HWND owner, const std::string& text, const std::string& title, UINT type)
{
    return MessageBox(owner, text.c_str(), title.c_str(), type);
}

std::string connection_failure_text()
{
    return utf8_to_cp932("サーバーとの接続に失敗しました。\nネットワーク接続に異常がなければ\nしばらく間を空けてから試してみてください。");
}

// Keeps at most `limit` characters, a two-byte character counting as one.
void limit_characters(std::string& text, std::size_t limit)
{
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < limit; ++characters)
        at += platform::text::is_lead_byte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
    text.resize(at);
}

bool confirm_upload(const upload_form_state_t& state)
{
    const std::string question = state.title + "\r\n" + utf8_to_cp932(state.spoiler ? "ネタバレ属性：あり" : "ネタバレ属性：なし") +
                                 "\r\n" + utf8_to_cp932("この内容でアップロードしてもよろしいですか？");
    return message_box(nullptr, question, utf8_to_cp932("確認"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void send(upload_form_state_t& state)
{
    http_form_t form;
    form.fields = {{"comment", state.title}, {"secret", state.spoiler ? "1" : "0"}};
    form.files = {{"ss", "", state.file}};
    state.answered = info_post(form, state.answer);
}

} // namespace

upload_report_t upload_report(std::string_view answer)
{
    const auto start = answer.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {"Error", utf8_to_cp932("エラー")};
    const auto blank = answer.find(' ', start);
    const int status = std::atoi(std::string(answer.substr(start, blank - start)).c_str());
    std::string_view message = blank == std::string_view::npos ? std::string_view() : answer.substr(blank + 1);
    message = message.substr(0, message.find_first_of("\r\n"));
    if (status == 100)
        return {std::string(message), utf8_to_cp932("お知らせ")};
    if (status > 100)
        return {std::string(message), utf8_to_cp932("エラー")};
    return {connection_failure_text(), utf8_to_cp932("エラー")};
}

platform::win::dialog_t upload_dialog(upload_form_state_t& state)
{
    platform::win::dialog_t dialog;
    dialog.title = utf8_to_cp932("スクリーンショットの投稿");
    dialog.default_command = send_command;
    dialog.cancel_command = cancel_command;
    dialog.body = [&state](platform::win::dialog_frame_t& frame) {
        if (state.sending) {
            frame.text(utf8_to_cp932("\nデータをアップロード中です..."));
            send(state);
            frame.end(0);
            return;
        }
        frame.text(state.rules);
        if (frame.edit_text(title_edit, utf8_to_cp932("タイトル"), state.title))
            limit_characters(state.title, upload_title_limit);
        frame.check_box(spoiler_check, utf8_to_cp932("ネタバレ扱いにする（サムネイルに表示されません）"), state.spoiler);
        if (frame.button(send_command, utf8_to_cp932("送信する"))) {
            if (state.title.empty())
                message_box(nullptr, utf8_to_cp932("タイトルを入力してください。"), utf8_to_cp932("お知らせ"), MB_OK);
            else if (confirm_upload(state))
                state.sending = true; // uploaded in the next turn, once the notice shows
        }
        frame.same_line();
        if (frame.button(cancel_command, utf8_to_cp932("キャンセル")))
            frame.end(-1);
    };
    return dialog;
}

int upload_screenshot(HWND owner, const std::filesystem::path& file)
{
    upload_form_state_t state;
    state.file = file;
    if (!open_info_session("../ss_regulation.php", nullptr, state.rules)) {
        message_box(owner, connection_failure_text(), utf8_to_cp932("エラー"), MB_OK);
        return -1;
    }
    if (!state.rules.starts_with('*')) {
        message_box(owner, state.rules, utf8_to_cp932("エラー"), MB_OK);
        return -1;
    }
    if (platform::win::run_modal_dialog(owner, upload_dialog(state)) != 0 || !state.sending)
        return -1;
    const upload_report_t report = upload_report(state.answered ? state.answer : std::string());
    message_box(owner, report.text, report.title, MB_OK);
    return 0;
}

} // namespace orvane::app
