// The cockpit's battle log: the message store and the logs shown from it.
#include "interface/hud/cockpit/cockpit.h"
#include "interface/hud/log/dynamic_log.h"
#include "interface/hud/log/log_text.h"
#include "interface/hud/log/stable_log.h"

#include <algorithm>

namespace orvane::Interface {

void cockpit_t::add_log(std::uint64_t key, const string_t& text, const std::weak_ptr<void>& watch)
{
    const std::string_view trimmed = trim_log_text(text.view());
    if (trimmed.empty() && watch.expired())
        return;
    // Looked up before anything is copied: most texts are whole and already stored.
    const string_t whole = trimmed.size() == text.view().size() ? text : string_t(trimmed);
    const string_t& shared = *log_texts.insert(whole).first;
    if (!shared.empty()) {
        log_history.push_back({key, shared});
        log_dirty = true;
    }
    std::shared_ptr<dynamic_log_t> shown = dynamic_log.lock();
    if (!shown) {
        shown = pre_shared::make_pre_shared<dynamic_log_t>(*core);
        dynamic_log = shown;
    }
    shown->add_entry(shared, watch);
}

const std::vector<log_record_t>& cockpit_t::sorted_log()
{
    if (log_dirty) {
        log_dirty = false;
        std::stable_sort(log_history.begin(), log_history.end(),
                         [](const log_record_t& a, const log_record_t& b) { return a.key < b.key; });
    }
    return log_history;
}

std::shared_ptr<stable_log_t> cockpit_t::open_stable_log(int start_at_top, const std::function<void()>& on_close)
{
    if (log_history.empty())
        return {};
    return pre_shared::make_pre_shared<stable_log_t>(*core, start_at_top, on_close, sorted_log());
}

} // namespace orvane::Interface
