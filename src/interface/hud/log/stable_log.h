#pragma once
// The battle log's whole history as a scrollable list without a cursor, closed by the player
// with a cancel; closing runs the opener's continuation, the core's teardown does not.
#include "core/suicider.h"
#include "foundation/types/pre_shared.h"
#include "interface/hud/log/log_record.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane::core {
class core_t;
}

namespace orvane::widget::menu {
class menu_t;
}

namespace orvane::Interface {

class stable_log_t : public suicider::node_t,
                     public suicider::has_on_suicide,
                     public pre_shared::enable_pre_shared_from_this<stable_log_t> {
public:
    static constexpr std::int32_t input_key = static_cast<std::int32_t>(0x80000005u);
    static constexpr std::int32_t list_priority = 0x7fff800f;
    static constexpr std::int32_t heading_text_id = 33; // of battle text group 0

    // Shown at once, opening at its first row when `start_at_top` is above 0, else at its last;
    // the core keeps it until the player cancels.
    stable_log_t(std::weak_ptr<stable_log_t> self, core::core_t& core, int start_at_top,
                 std::function<void()> on_close, const std::vector<log_record_t>& history);
    // Drops `on_close` without calling it.
    ~stable_log_t() override;

    void on_suicide(bool teardown) override;

    // The heading of a history of `count` records: the template filled with the count and -1,
    // anything but "%d" and "%%" shown as it stands.
    static std::string heading(std::string_view format, std::size_t count);

    std::shared_ptr<widget::menu::menu_t> menu;
    std::function<void()> on_close;
};

} // namespace orvane::Interface
