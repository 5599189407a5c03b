#include "app/launcher/news_page.h"

#include "app/online/http_port.h"
#include "app/online/info_server.h"
#include "app/online/online_config.h"
#include "foundation/files/path_table.h"
#include "foundation/log/log.h"
#include "foundation/log/version.h"
#include "foundation/settings/settings.h"
#include "platform/fs/desktop_open.h"
#include "platform/fs/native_path.h"
#include "platform/text/cp932.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

namespace orvane::app {
namespace {

constexpr std::size_t url_limit = 2083;
constexpr std::uint32_t page_limit = 256 * 1024;
constexpr int first_link_command = 0x7000;

bool is_online()
{
    return settings.connect_network != 0;
}

std::string local_index_path()
{
    const char* index = resolve_resource_path(data_path_table, 4, "index.html");
    return index ? platform::fs::native_path(platform::text::cp932_to_utf16(index)).string() : std::string();
}

// Escapes what may not stand in an address; the title's two-byte characters stay as they are.
std::string escape_title(std::string_view title)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : title) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F || std::string_view("\"#%<>[\\]^`{|}").find(c) != std::string_view::npos) {
            out += '%';
            out += digits[byte >> 4];
            out += digits[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

void log_navigate_error(long status, std::string_view url)
{
    log_puts("[Infomation Navigate error]\r\n");
    log_printf("Status code: %ld", status);
    // The query carries the player's account: never into the log.
    log_printf("URL        : %.*s", static_cast<int>(url_without_query(url).size()), url_without_query(url).data());
    log_puts("\r\n");
}

std::string read_local_page(const std::string& url)
{
    std::ifstream file(std::string(url_without_query(url)), std::ios::binary);
    return file ? std::string(std::istreambuf_iterator<char>(file), {}) : std::string();
}

long answer_status(HINTERNET request)
{
    DWORD status = 0, size = sizeof status;
    if (!request || !HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr))
        return 0;
    return static_cast<long>(status);
}

// The server's page, or none after a logged navigation error.
std::optional<std::string> fetch_page(const std::string& url)
{
    auto connection = open_http_connection();
    if (!connection || !connection->open_url(url)) {
        log_navigate_error(static_cast<long>(GetLastError()), url);
        return std::nullopt;
    }
    if (const long status = answer_status(connection->request()); status >= 400) {
        log_navigate_error(status, url);
        return std::nullopt;
    }
    std::string page(page_limit, '\0');
    std::uint32_t count = 0;
    if (!connection->read(page.data(), page_limit, &count, false)) {
        log_navigate_error(static_cast<long>(GetLastError()), url);
        return std::nullopt;
    }
    page.resize(count);
    return page;
}

// `fallback`: the local page, shown in place of the browser's error page.
std::string load_page(const std::string& url, bool online, const std::string& fallback)
{
    if (online) {
        if (auto page = fetch_page(url))
            return *page;
        return read_local_page(fallback);
    }
    return read_local_page(url);
}

} // namespace

std::string news_url()
{
    std::string url = is_online() ? info_server_url : local_index_path();
    url += "?" + build_info_query();
    if (!is_online())
        url += "&title=" + escape_title(version_file_description());
    if (url.size() > url_limit)
        url.resize(url_limit);
    return url;
}

bool open_news_link(const std::string& address)
{
    for (const char* scheme : {"http:", "https:"})
        if (address.starts_with(scheme))
            return platform::fs::open_with_desktop(address);
    return false;
}

struct news_page_t::shared_t {
    std::mutex lock;
    bool loaded = false;
    news_content_t content;
};

news_page_t::news_page_t(int creation_flag) : creation_flag_(creation_flag), shared_(std::make_shared<shared_t>())
{
    // Detached, with everything it needs taken along: a page that goes before its server
    // answered does not wait for it.
    std::thread([shared = shared_, url = news_url(), online = is_online(), fallback = local_index_path()] {
        news_content_t content = parse_news_page(load_page(url, online, fallback));
        std::lock_guard lock(shared->lock);
        shared->content = std::move(content);
        shared->loaded = true;
    }).detach();
}

bool news_page_t::loaded() const
{
    std::lock_guard lock(shared_->lock);
    return shared_->loaded;
}

news_content_t news_page_t::content() const
{
    std::lock_guard lock(shared_->lock);
    return shared_->content;
}

void news_page_t::draw(platform::win::dialog_frame_t& frame)
{
    const news_content_t shown = content();
    frame.text_box(shown.text, 14);
    for (std::size_t i = 0; i < shown.links.size(); ++i)
        if (frame.button(first_link_command + static_cast<int>(i), shown.links[i].text))
            open_news_link(shown.links[i].address);
}

} // namespace orvane::app
