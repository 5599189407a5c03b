#include "platform/registry/key_damage.h"

#include "platform/registry/registry.h"
#include "platform/sys/debug_output.h"
#include "platform/sys/write_all.h"

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <unistd.h>
#include <utility>

namespace orvane::platform::registry {

namespace {

struct damage_state_t {
    std::mutex lock;
    // The text of each damaged file as last noted, so a file is copied and reported once.
    std::map<std::filesystem::path, std::string> noted;
    std::vector<damage_report_t> pending;
};

damage_state_t& damage_state()
{
    static damage_state_t state;
    return state;
}

std::string file_text(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "<file>.damaged", or "<file>.damaged.N" when an earlier copy of other text holds that name; a
// copy of the same text is used again. Empty when no copy can be written.
std::filesystem::path keep_copy(const std::filesystem::path& file, std::string_view text)
{
    for (int number = 0; number < 100; ++number) {
        std::filesystem::path copy = file;
        copy += number == 0 ? ".damaged" : ".damaged." + std::to_string(number);
        std::error_code error;
        if (std::filesystem::exists(copy, error)) {
            if (file_text(copy) == text)
                return copy;
            continue;
        }
        // Private like the settings themselves.
        const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return {};
        const bool written = sys::write_all(fd, text) && ::fsync(fd) == 0;
        ::close(fd);
        if (!written) {
            std::filesystem::remove(copy, error);
            return {};
        }
        return copy;
    }
    return {};
}

} // namespace

void note_damage(const std::filesystem::path& file, std::string_view text, const std::vector<std::size_t>& lines)
{
    damage_state_t& state = damage_state();
    std::lock_guard guard(state.lock);
    auto [noted, added] = state.noted.try_emplace(file);
    if (!added && noted->second == text)
        return;
    noted->second = text;
    damage_report_t report{file, lines, keep_copy(file, text)};
    sys::debug_output("registry: " + file.string() + ": damaged lines ignored\r\n");
    std::erase_if(state.pending, [&](const damage_report_t& earlier) { return earlier.file == file; });
    state.pending.push_back(std::move(report));
}

std::vector<damage_report_t> take_damage_reports()
{
    damage_state_t& state = damage_state();
    std::lock_guard guard(state.lock);
    return std::exchange(state.pending, {});
}

} // namespace orvane::platform::registry
