#include "interface/hud/log/stable_log.h"

#include "battle/text/bt_text.h"
#include "battle/text/template_fill.h"
#include "core/core.h"
#include "core/ports.h"
#include "interface/hud/boxes/hud_list.h"
#include "ui/widget/globals.h"
#include "ui/widget/list_menu.h"

namespace orvane::Interface {

namespace {

// The log's rows: light text on its dark frame, the names in their own colours.
constexpr D3DCOLOR log_text_colour = 0xFFFFFFFF;
// The default row colour lists made after the log take.
constexpr D3DCOLOR later_lists_row_colour = 0xFF000000;

} // namespace

stable_log_t::stable_log_t(std::weak_ptr<stable_log_t> self, core::core_t& core, int start_at_top,
                           std::function<void()> on_close, const std::vector<log_record_t>& history)
    : enable_pre_shared_from_this(self), on_close(std::move(on_close))
{
    widget::default_row_colour = log_text_colour;
    widget::menu::menu_params_t params;
    params.order_key = input_key;
    params.text_size = 17;
    params.rows_carry_values = false;
    params.width = 850;
    params.visible_rows = 20;
    params.align = {0, 0};
    menu = std::make_shared<widget::menu::menu_t>(params);
    widget::default_row_colour = later_lists_row_colour;
    menu->set_row_text(heading(battle::get_bt_text(0, heading_text_id).view(), history.size()));
    for (const log_record_t& record : history)
        menu->add_plain_row(std::string(record.text.view()));
    menu->set_line_spacing(140);
    menu->grid().SetCursorAppearance(nullptr);
    menu->set_one_time_placement(false);
    menu->set_row(start_at_top > 0 ? 0 : -1);
    menu->on_key = [](const inputter::state_t&, menu2::CMenu2& grid, menu2::Input_ID& id, bool& no_wrap,
                      bool& keep_pointer) {
        if (id == menu2::input_up || id == menu2::input_down) {
            if (id == menu2::input_up)
                grid.MoveUp(1, 0);
            else
                grid.MoveDown(1, 0);
            id = static_cast<menu2::Input_ID>(-1);
            return true;
        }
        no_wrap = true;
        keep_pointer = true;
        return false;
    };
    menu->on_cancel = [self, &core](const inputter::state_t&, menu2::CMenu2Item*, const any::CAny*, bool) {
        core::shell_port().play_sound("se002");
        if (const std::shared_ptr<stable_log_t> log = self.lock()) {
            retire_hud_list(core, log->menu);
            log->suicide();
        }
        return true;
    };
    show_hud_list(core, menu, list_priority, 1.0f);
    suicider::own(core.owned_nodes, std::shared_ptr<stable_log_t>(self));
}

stable_log_t::~stable_log_t() = default;

void stable_log_t::on_suicide(bool teardown)
{
    if (!teardown && on_close)
        on_close();
}

std::string stable_log_t::heading(std::string_view format, std::size_t count)
{
    const battle::template_arg_t args[] = {static_cast<std::int32_t>(count), std::int32_t(-1)};
    return battle::fill_text_template(format, args);
}

} // namespace orvane::Interface
