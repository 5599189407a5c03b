#include "app/online/update_download.h"

#include "app/online/http_port.h"
#include "foundation/files/path_table.h"
#include "foundation/log/log.h"
#include "foundation/log/system_helpers.h"
#include "platform/fs/native_path.h"
#include "platform/sys/clock.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace orvane::app {
namespace {

constexpr std::uint32_t status_interval_ms = 100;
constexpr std::uint32_t smallest_read_buffer = 64 * 1024;

template <typename... Args>
std::string format_cp932(const char* utf8_pattern, Args... args)
{
    const std::string pattern = platform::text::utf8_to_cp932(utf8_pattern);
    const int length = std::snprintf(nullptr, 0, pattern.c_str(), args...);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern.c_str(), args...);
    return text;
}

std::string byte_size(std::uint64_t value)
{
    char text[32];
    format_byte_size(text, sizeof text, value);
    return text;
}

std::string shown_path(const std::filesystem::path& path)
{
    return platform::text::utf8_to_cp932(path.string());
}

std::uint64_t content_length(HINTERNET request)
{
    char text[32];
    DWORD size = sizeof text;
    if (!request || !HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH, text, &size, nullptr))
        return 0;
    return std::strtoull(text, nullptr, 10);
}

} // namespace

std::filesystem::path download_path(const std::string& file_name)
{
    char16_t buffer[path_buffer_size];
    return platform::fs::native_path(temp_file_path(buffer, file_name.c_str()));
}

void delete_downloads()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(download_path("x.x").parent_path(), error))
        if (entry.is_regular_file(error))
            std::filesystem::remove(entry.path(), error);
}

std::string download_file_name(const std::string& url)
{
    const std::string name = url.substr(url.rfind('/') + 1);
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("\\\0", 2)) != std::string::npos)
        return {};
    return name;
}

update_download_t::update_download_t(std::vector<std::string> files, std::uint32_t finish_pause_ms)
    : files_(std::move(files)), finish_pause_ms_(finish_pause_ms)
{
}

update_download_t::~update_download_t()
{
    cancel();
    if (thread_.joinable())
        thread_.join();
}

void update_download_t::start()
{
    thread_ = std::thread([this] { run(); });
}

update_download_t::state_t update_download_t::state() const
{
    std::lock_guard lock(lock_);
    return state_;
}

void update_download_t::run()
{
    std::uint64_t total = 0;
    if (!size_pass(total))
        return;
    std::uint64_t downloaded = 0;
    for (std::size_t index = 0; index < files_.size() && !cancelled_; ++index)
        if (!download(index, total, downloaded))
            return;
    if (!cancelled_)
        platform::sys::sleep_ms(finish_pause_ms_);
    // A cancel that comes while the finished download is still shown counts too.
    if (cancelled_)
        delete_downloads();
    std::lock_guard lock(lock_);
    state_.ended = cancelled_ ? stopped : completed;
}

bool update_download_t::size_pass(std::uint64_t& total)
{
    auto connection = open_http_connection();
    if (!connection || files_.empty()) {
        connect_failed(files_.empty() ? std::string() : files_.front());
        return false;
    }
    for (const auto& url : files_) {
        if (!connection->open_url(url)) {
            connect_failed(url);
            return false;
        }
        // A server that sends no length leaves the size unknown (0).
        sizes_.push_back(content_length(connection->request()));
        total += sizes_.back();
    }
    return true;
}

bool update_download_t::download(std::size_t index, std::uint64_t total, std::uint64_t& downloaded)
{
    const std::string& url = files_[index];
    const std::string name = download_file_name(url);
    const auto path = download_path(name);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file;
    if (!name.empty())
        file.open(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        fail(format_cp932("%s の作成に失敗しました。\nアップデートを中断します。", name.empty() ? url.c_str() : shown_path(path).c_str()));
        return false;
    }
    auto connection = open_http_connection();
    if (!connection || !connection->open_url(url)) {
        fail(format_cp932("%s のダウンロードでエラーが発生しました。\nアップデートを中断します。", url.c_str()));
        return false;
    }
    platform::sys::sleep_ms(100);
    std::uint32_t available = 0;
    connection->read(nullptr, 0, &available, false);
    std::string buffer(std::max(available, smallest_read_buffer), '\0');

    const std::uint64_t size = sizes_[index];
    std::uint64_t received = 0;
    std::uint32_t last_read = 1;
    std::uint32_t last_status = 0;
    for (bool first = true; !cancelled_; first = false) {
        // Without any size the share cannot be known; the dialog shows that instead of dividing.
        const int permille = total ? static_cast<int>(std::min<std::uint64_t>(downloaded * 1000 / total, 1000)) : -1;
        const std::uint32_t now = platform::sys::tick_count_ms();
        if (first || now - last_status >= status_interval_ms) {
            show_status(name, received, size, permille);
            last_status = now;
        }
        {
            std::lock_guard lock(lock_);
            state_.permille = permille;
        }
        if (last_read == 0)
            break;
        if (!connection->read(buffer.data(), static_cast<std::uint32_t>(buffer.size()), &last_read, true)) {
            fail(format_cp932("%s のダウンロードでエラーが発生しました。\nアップデートを中断します。", url.c_str()));
            return false;
        }
        if (!file.write(buffer.data(), last_read)) {
            fail(format_cp932("%s の作成に失敗しました。\nアップデートを中断します。", shown_path(path).c_str()));
            return false;
        }
        received += last_read;
        downloaded += last_read;
    }
    file.close();
    if (!file) {
        fail(format_cp932("%s の作成に失敗しました。\nアップデートを中断します。", shown_path(path).c_str()));
        return false;
    }
    return true;
}

void update_download_t::show_status(const std::string& name, std::uint64_t received, std::uint64_t size, int permille)
{
    const std::string text =
        permille < 0 ? format_cp932("%s をダウンロードしています(%s)", name.c_str(), byte_size(received).c_str())
                     : format_cp932("%s をダウンロードしています(%s/%s)\n%d.%01d%% 完了しました。", name.c_str(),
                                    byte_size(received).c_str(), byte_size(size).c_str(), permille / 10, permille % 10);
    std::lock_guard lock(lock_);
    state_.status = text;
}

void update_download_t::fail(const std::string& message)
{
    log_printf("%s", message.c_str());
    std::lock_guard lock(lock_);
    state_.error = message;
    state_.ended = stopped;
}

void update_download_t::connect_failed(const std::string& url)
{
    log_printf("Connect failed(%d) : %s", static_cast<int>(GetLastError()), url.c_str());
    std::lock_guard lock(lock_);
    state_.ended = stopped;
}

} // namespace orvane::app
