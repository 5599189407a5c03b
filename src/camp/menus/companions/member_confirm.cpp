#include "camp/menus/companions/member_confirm.h"

#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/companions/valet_rows.h"
#include "camp/system/menu_node.h"
#include "camp/system/message_boxes.h"
#include "camp/viewers/balloon_texts.h"
#include "camp/viewers/growth_balloons.h"
#include "camp/viewers/growth_report.h"
#include "camp/viewers/valet_status.h"
#include "core/ports.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane::camp {

namespace {

// The report box sits a little left of the centre.
constexpr float report_offset = -0.075f;
constexpr std::int32_t all_youkon_slots = 4;

void answer_yes(menu_node_t& node, std::int32_t valet, const std::function<void()>& on_yes, bool close_after)
{
    system_t& system = *node.system;
    growth_snapshot_t snapshot(valet);
    if (on_yes)
        on_yes();
    // The companion lists behind show the new totals while this menu stays open.
    refresh_item_rows_behind(node);
    // Shown anew with the changed values while the report opens.
    std::vector<std::shared_ptr<void>> shown;
    if (system.balloon_viewer)
        shown.push_back(format_valet_status(*system.balloon_viewer, valet, valet_status_kind::youkon));
    shown.push_back(show_youkon_balloon(valet, all_youkon_slots, nullptr, 0));
    std::function<void()> after;
    if (!close_after) {
        after = [self = node.weak_self()] {
            if (const std::shared_ptr<node_t> live = self.lock(); live && live->owner)
                live->rebuild();
        };
    }
    show_growth_report(snapshot, system, report_offset, after);
    if (close_after) {
        const std::shared_ptr<node_t> keep = node.shared_self();
        node.suicide();
    }
}

} // namespace

void confirm_for_member(menu_node_t& node, std::int32_t valet, text_id message, std::function<void()> on_yes,
                        bool close_after)
{
    const std::string name = table_text(1, valet);
    const std::string question = filled_text(message, {std::string_view(name)});
    auto answer = [self = node.weak_self(), valet, on_yes = std::move(on_yes), close_after](bool yes) {
        const std::shared_ptr<menu_node_t> live = std::dynamic_pointer_cast<menu_node_t>(self.lock());
        if (!live || !live->owner)
            return;
        if (yes)
            answer_yes(*live, valet, on_yes, close_after);
        else if (!close_after)
            live->rebuild();
    };
    const std::shared_ptr<void> box =
        message_box_port().query(*node.system, string_t(std::string_view(question)), string_t(), answer, false);
    core::shell_port().play_sound(box ? "se001" : "se003");
}

} // namespace orvane::camp
