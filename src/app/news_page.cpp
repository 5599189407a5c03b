#include "app/news_page.h"

#include "app/http_port.h"
#include "app/info_server.h"
#include "app/online_config.h"
#include "foundation/log.h"
#include "foundation/path_table.h"
#include "foundation/settings.h"
#include "foundation/version.h"
#include "platform/fs/desktop_open.h"
#include "platform/fs/native_path.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cctype>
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

std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A "charset" declaration naming UTF-8 near the page's start.
bool declares_utf8(std::string_view html)
{
    const std::string head = lower(html.substr(0, 2048));
    const auto charset = head.find("charset");
    return charset != std::string::npos && head.substr(charset, 20).find("utf-8") != std::string::npos;
}

std::string attribute(std::string_view tag, std::string_view name)
{
    const std::string lowered = lower(tag);
    std::size_t at = 0;
    while ((at = lowered.find(name, at)) != std::string::npos) {
        std::size_t after = at + name.size();
        const bool word_start = at > 0 && std::isspace(static_cast<unsigned char>(lowered[at - 1]));
        while (after < tag.size() && tag[after] == ' ')
            ++after;
        if (word_start && after < tag.size() && tag[after] == '=') {
            ++after;
            while (after < tag.size() && tag[after] == ' ')
                ++after;
            if (after < tag.size() && (tag[after] == '"' || tag[after] == '\'')) {
                const auto end = tag.find(tag[after], after + 1);
                return std::string(tag.substr(after + 1, end == std::string_view::npos ? std::string_view::npos : end - after - 1));
            }
            const auto end = tag.find_first_of(" >", after);
            return std::string(tag.substr(after, end == std::string_view::npos ? std::string_view::npos : end - after));
        }
        at = after;
    }
    return {};
}

void append_entity(std::string& out, std::string_view html, std::size_t& at)
{
    static constexpr std::pair<std::string_view, char> entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};
    for (const auto& [name, value] : entities) {
        if (html.substr(at, name.size()) == name) {
            out += value;
            at += name.size() - 1;
            return;
        }
    }
    out += '&';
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

news_content_t parse_news_page(std::string_view html)
{
    std::string converted;
    if (declares_utf8(html)) {
        converted = platform::text::utf8_to_cp932(html);
        html = converted;
    }
    news_content_t content;
    std::optional<news_link_t> open_link;
    std::size_t link_text_start = 0;
    bool pending_space = false;
    auto line_break = [&] {
        while (!content.text.empty() && content.text.back() == ' ')
            content.text.pop_back();
        if (!content.text.empty() && content.text.back() != '\n')
            content.text += '\n';
        pending_space = false;
    };
    for (std::size_t at = 0; at < html.size(); ++at) {
        const char c = html[at];
        if (c == '<') {
            const auto end = html.find('>', at);
            if (end == std::string_view::npos)
                break;
            const std::string_view tag = html.substr(at + 1, end - at - 1);
            const std::string name = lower(tag.substr(0, tag.find_first_of(" \t\r\n/", tag.starts_with('/') ? 1 : 0)));
            at = end;
            if (name == "script" || name == "style") {
                const auto close = lower(html.substr(end)).find("</" + name);
                const auto close_end = close == std::string::npos ? std::string_view::npos : html.find('>', end + close);
                at = close_end == std::string_view::npos ? html.size() : close_end;
                continue;
            }
            if (name == "br" || name == "p" || name == "/p" || name == "div" || name == "/div" || name == "li" ||
                name == "tr" || (name.size() == 3 && name[0] == '/' && name[1] == 'h'))
                line_break();
            if (name == "a") {
                open_link = news_link_t{{}, attribute(tag, "href")};
                link_text_start = content.text.size();
            } else if (name == "/a" && open_link) {
                open_link->text = content.text.substr(link_text_start);
                if (!open_link->address.empty())
                    content.links.push_back(std::move(*open_link));
                open_link.reset();
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            pending_space = !content.text.empty() && content.text.back() != '\n';
            continue;
        }
        if (pending_space)
            content.text += ' ';
        pending_space = false;
        if (c == '&')
            append_entity(content.text, html, at);
        else
            content.text += c;
    }
    while (!content.text.empty() && (content.text.back() == ' ' || content.text.back() == '\n'))
        content.text.pop_back();
    return content;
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
