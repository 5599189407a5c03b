#include "platform/registry/key_damage.h"

#include "platform/fs/damaged_copy.h"
#include "platform/registry/registry.h"
#include "platform/sys/debug_output.h"

#include <map>
#include <mutex>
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

} // namespace

void note_damage(const std::filesystem::path& file, std::string_view text, const std::vector<std::size_t>& lines)
{
    damage_state_t& state = damage_state();
    std::lock_guard guard(state.lock);
    auto [noted, added] = state.noted.try_emplace(file);
    if (!added && noted->second == text)
        return;
    noted->second = text;
    damage_report_t report{file, lines, fs::keep_damaged_copy(file, text)};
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
