#include "app/online/info_server.h"

#include "app/online/online_config.h"
#include "foundation/files/product.h"
#include "foundation/log/version.h"
#include "foundation/settings/settings.h"
#include "foundation/text/base64.h"

#include <cstdio>
#include <mutex>

namespace orvane::app {
namespace {

// The settings page replaces the account while the account test may be reading it.
std::mutex account_lock;

// The record's first 12 bytes are not sent.
constexpr std::size_t account_header_size = 12;

std::string info_url(const char* page)
{
    std::string url = info_server_url;
    if (page)
        url += std::string(product::product_code) + "/" + page;
    url += url.find('?') == std::string::npos ? "?" : "&";
    return url + build_info_query();
}

bool may_send()
{
    return settings.connect_network != 0 && !user_account().empty();
}

bool read_answer(http_connection_t& connection, std::uint32_t limit, std::string& answer)
{
    answer.assign(limit, '\0');
    std::uint32_t count = 0;
    const bool ok = connection.read(answer.data(), limit, &count, false);
    answer.resize(ok ? count : 0);
    return ok;
}

} // namespace

std::string user_account()
{
    std::lock_guard lock(account_lock);
    return settings.user_account;
}

bool set_user_account(std::string record)
{
    std::lock_guard lock(account_lock);
    // Refused as the start-up read refuses a stored value past the room it reads into.
    if (record.size() > user_account_capacity) {
        settings.user_account.clear();
        return false;
    }
    settings.user_account = std::move(record);
    return true;
}

std::string build_info_query()
{
    const auto* version = module_version();
    char text[160];
    std::snprintf(text, sizeof text, "product=%s&type=%s&major=%d&minor=%d&revision=%d", product::product_code, edition_word,
                  static_cast<int>(version->product_version_ms >> 16), static_cast<int>(version->product_version_ms & 0xFFFF),
                  static_cast<int>(version->product_version_ls >> 16));
    std::string query = text;
    const std::string account = user_account();
    if (!account.empty()) {
        query += "&account=";
        if (account.size() > account_header_size) {
            // The encoder breaks its lines with CR LF; raw, they would end the request line.
            for (const char c : base64_encode(account.data() + account_header_size, account.size() - account_header_size, true)) {
                if (c == '\r')
                    query += "%0D";
                else if (c == '\n')
                    query += "%0A";
                else
                    query += c;
            }
        }
    }
    return query;
}

bool open_info_session(const char* page, const char* extra, std::string& answer)
{
    if (!may_send())
        return false;
    std::string url = info_url(page);
    if (extra && *extra)
        url += std::string("&") + extra;
    auto connection = open_http_connection();
    return connection && connection->open_url(url) && read_answer(*connection, info_answer_limit, answer);
}

bool info_post(const http_form_t& form, std::string& answer)
{
    if (!may_send())
        return false;
    auto connection = open_http_connection();
    return connection && connection->post(info_url("../ss_upload.php"), form) &&
           read_answer(*connection, upload_answer_limit, answer);
}

std::string_view url_without_query(std::string_view url)
{
    return url.substr(0, url.find_first_of("?#"));
}

} // namespace orvane::app
