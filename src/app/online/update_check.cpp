#include "app/online/update_check.h"

#include "app/online/online_config.h"
#include "app/online/update_reply.h"
#include "foundation/log/log.h"
#include "foundation/settings/settings.h"
#include "foundation/files/product.h"
#include "foundation/log/version.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"

#include <cstdio>

namespace orvane::app {
namespace {

constexpr std::uint32_t reply_limit = 4096;

using platform::text::utf8_to_cp932;

int message_box(HWND owner, const std::string& text, const char* utf8_title, UINT type)
{
    return MessageBox(owner, text.c_str(), utf8_to_cp932(utf8_title).c_str(), type);
}

std::string version_query_url()
{
    const auto* version = module_version();
    char query[160];
    std::snprintf(query, sizeof query, "?product=%s&type=%s&major=%d&minor=%d&revision=%d", product::product_code,
                  edition_word, static_cast<int>(version->product_version_ms >> 16),
                  static_cast<int>(version->product_version_ms & 0xFFFF), static_cast<int>(version->product_version_ls >> 16));
    return update_server_url + query;
}

void tell_no_more_checks(HWND owner)
{
    message_box(owner, utf8_to_cp932("環境設定でアップデートのチェックを行わないようにすることが出来ます。"), "お知らせ",
                MB_OK | MB_ICONINFORMATION);
}

// Where the update waits for the player: the file the server named to start, else the folder.
std::string downloaded_update_text(const update_info_t& info)
{
    const std::string exec = download_file_name(info.exec);
    const auto where = exec.empty() ? download_path("x.x").parent_path() : download_path(exec);
    return update_version_text(info) + utf8_to_cp932(" をダウンロードしました。\nゲームを終了しますので、次のファイルからアップデートしてください。\n") +
           utf8_to_cp932(where.string());
}

} // namespace

bool query_update_version(http_connection_t& connection, std::string& reply)
{
    if (!connection.open_url(version_query_url())) {
        log_printf("Connect failed(%d) : %s", static_cast<int>(GetLastError()), update_server_url.c_str());
        return false;
    }
    reply.assign(reply_limit, '\0');
    std::uint32_t count = 0;
    if (!connection.read(reply.data(), reply_limit, &count, false)) {
        log_printf("Connect failed(%d) : %s", static_cast<int>(GetLastError()), update_server_url.c_str());
        reply.clear();
        return false;
    }
    reply.resize(count);
    return update_reply_status(reply) == update_available_status;
}

platform::win::dialog_t update_download_dialog(const std::string& title, update_download_t& download)
{
    platform::win::dialog_t dialog;
    dialog.title = title;
    // Nobody there to wait for it: an unattended dialog cancels instead of claiming success.
    dialog.default_command = IDCANCEL;
    dialog.cancel_command = IDCANCEL;
    dialog.body = [&download](platform::win::dialog_frame_t& frame) {
        const auto state = download.state();
        frame.text(state.status);
        frame.progress(state.permille < 0 ? -1.0f : static_cast<float>(state.permille) / 1000.0f);
        if (frame.button(IDCANCEL, utf8_to_cp932("キャンセル")) &&
            message_box(nullptr, utf8_to_cp932("アップデートを中断しますか？"), "確認", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
            tell_no_more_checks(nullptr);
            download.cancel();
        }
        if (state.ended) {
            if (!state.error.empty())
                message_box(nullptr, state.error, "エラー", MB_OK | MB_ICONERROR);
            frame.end(*state.ended);
        }
    };
    return dialog;
}

int check_for_update(HWND parent)
{
    delete_downloads();
    std::string reply;
    {
        auto connection = open_http_connection();
        if (!connection || !query_update_version(*connection, reply))
            return 0;
    }
    const update_info_t info = parse_update_reply(reply);
    const std::string version = update_version_text(info);
    if (message_box(parent, version + utf8_to_cp932(" が見つかりました。\nアップデートを行いますか？"), "確認", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        tell_no_more_checks(parent);
        return 0;
    }
    int result = 0;
    {
        update_download_t download(info.files);
        download.start();
        result = platform::win::run_modal_dialog(parent, update_download_dialog(version + utf8_to_cp932(" をダウンロードしています..."), download));
    }
    if (result != update_download_t::completed)
        return 0;
    message_box(parent, downloaded_update_text(info), "お知らせ", MB_OK | MB_ICONINFORMATION);
    return 1;
}

bool update_ends_start()
{
    return settings.connect_network != 0 && settings.auto_update != 0 && check_for_update(nullptr) != 0;
}

} // namespace orvane::app
