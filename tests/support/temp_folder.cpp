#include "support/temp_folder.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace orvane::test {

namespace {

constexpr std::string_view temp_folder_prefix = "orvane-test-";

// The id of the process that made a temporary folder of this name ("orvane-test-<pid>-XXXXXX").
std::optional<pid_t> creator_of(std::string_view name)
{
    if (!name.starts_with(temp_folder_prefix))
        return std::nullopt;
    name.remove_prefix(temp_folder_prefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || end == name.data() || end == name.data() + name.size() || *end != '-')
        return std::nullopt;
    return pid;
}

bool process_runs(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

} // namespace

void remove_abandoned_temp_folders()
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ignored)) {
        const auto creator = creator_of(entry.path().filename().string());
        if (creator && !process_runs(*creator))
            std::filesystem::remove_all(entry.path(), ignored);
    }
}

temp_folder::temp_folder()
{
    std::string pattern = (std::filesystem::temp_directory_path() /
                           (std::string(temp_folder_prefix) + std::to_string(::getpid()) + "-XXXXXX"))
                              .string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

temp_folder::~temp_folder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string read_file_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file_bytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string lines_starting_with(std::string_view text, std::string_view prefix)
{
    std::string lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        end = end == std::string_view::npos ? text.size() : end + 1;
        if (text.substr(at, end - at).starts_with(prefix))
            lines.append(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

} // namespace orvane::test
