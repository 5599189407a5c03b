#include "foundation/log/log.h"

#include "foundation/files/atomic_write.h"
#include "foundation/files/path_table.h"
#include "foundation/files/product.h"
#include "foundation/text/bounded_format.h"
#include "platform/fs/folders.h"
#include "platform/fs/native_path.h"
#include "platform/sys/debug_output.h"
#include "platform/sys/write_all.h"
#include "platform/text/cp932.h"

#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <unistd.h>
#include <vector>

namespace orvane {

std::int32_t log_enabled = 1;

namespace {

std::filesystem::path log_path;
std::once_flag log_path_once;

void append_to_file(const std::filesystem::path& path, std::string_view text)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    platform::sys::write_all(fd, text);
    ::close(fd);
}

} // namespace

const std::filesystem::path& log_file_path()
{
    std::call_once(log_path_once, [] {
        auto name = std::string(product::product_code) + ".log";
        log_path = platform::fs::native_path(resolve_write_path(write_path_table, 0, name));
    });
    return log_path;
}

std::optional<std::string> read_log_file()
{
    // A read error (a folder in the log's place) answers none rather than part of the file.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(log_file_path().c_str(), "rb"), std::fclose);
    if (!file)
        return std::nullopt;
    std::string text;
    char chunk[4096];
    while (const std::size_t read = std::fread(chunk, 1, sizeof chunk, file.get()))
        text.append(chunk, read);
    if (std::ferror(file.get()))
        return std::nullopt;
    return text;
}

void log_start()
{
    auto path = platform::text::utf8_to_utf16(log_file_path().string());
    write_file_atomic(path, nullptr, 0, true);
}

void log_write(std::string_view text)
{
    if (text.empty())
        return;
    platform::sys::debug_output(text);
    if (log_path.empty())
        return;
    append_to_file(log_path, text);
}

void log_write_wide(std::u16string_view text)
{
    std::string narrow = platform::text::utf16_to_cp932(text);
    if (narrow.size() > 65535)
        narrow.resize(65535);
    log_write(narrow);
}

void log_puts(std::string_view text)
{
    if (log_enabled)
        log_write(text);
}

void log_printf(const char* format, ...)
{
    if (!log_enabled)
        return;
    std::vector<char> buffer(65536);
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(buffer.data(), log_line_limit + 1, format, args);
    va_end(args);
    if (length < 0)
        return;
    std::size_t kept = std::min<std::size_t>(std::size_t(length), log_line_limit);
    buffer[kept] = '\r';
    buffer[kept + 1] = '\n';
    log_write(std::string_view(buffer.data(), kept + 2));
}

void log_wprintf(const char16_t* format, ...)
{
    if (!log_enabled)
        return;
    va_list args;
    va_start(args, format);
    std::optional<std::u16string> line = vformat_wide_string(format, args);
    va_end(args);
    if (!line)
        return;
    if (line->size() > log_line_limit)
        line->resize(log_line_limit);
    *line += u"\r\n";
    log_write_wide(*line);
}

const std::string& execute_path()
{
    static const std::string path = platform::fs::module_path().string();
    return path;
}

const std::string& module_base_name()
{
    static const std::string name = platform::fs::module_path().stem().string();
    return name;
}

} // namespace orvane
