#include "interface/hud/boxes/message_boxes.h"

#include "battle/text/bt_text.h"
#include "core/core.h"
#include "core/ports.h"
#include "interface/actors/actor/node_start.h"
#include "interface/hud/boxes/click_wait.h"
#include "interface/hud/boxes/hud_list.h"
#include "platform/dinput/dik.h"
#include "ui/widget/globals.h"
#include "ui/widget/list_menu.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace orvane::Interface {

namespace {

constexpr std::int32_t box_input_key = static_cast<std::int32_t>(0x80000003);
constexpr int box_text_size = 25;
constexpr draw::priority_id box_priority = 0x7fffff83;
constexpr float box_depth = 1.0f;
constexpr const char* box_icons = "battle\\bt_icons16";
// The default row colour lists made after a box take.
constexpr D3DCOLOR box_row_colour = 0xFF000000;
// The box's own rows: light text on its dark frame.
constexpr D3DCOLOR box_text_colour = 0xFFFFFFFF;
constexpr D3DCOLOR question_colour = 0xFF00FFFF;
constexpr std::uint32_t notice_row_flags = 0x1A;
constexpr std::uint32_t notice_marked_row_flags = 0x41A;
// The default choice words, battle texts of group 0.
constexpr std::int32_t choice_text_group = 0;
constexpr std::int32_t default_yes_text = 15;
constexpr std::int32_t no_text = 16;
constexpr float layout_half_width = 640.0f;

// Centred on the layout centre, or moved sideways by `offset` halves of the layout width.
std::shared_ptr<widget::menu::menu_t> make_box_menu(bool rows_carry_values, float offset = 0.0f)
{
    widget::default_row_colour = box_text_colour;
    widget::menu::menu_params_t params;
    params.order_key = box_input_key;
    params.text_size = box_text_size;
    params.rows_carry_values = rows_carry_values;
    if (offset != 0.0f) {
        params.x = std::round(offset * layout_half_width + layout_half_width);
        params.y = 360.0f;
    }
    auto menu = std::make_shared<widget::menu::menu_t>(params);
    widget::default_row_colour = box_row_colour;
    menu->set_icon_image(box_icons);
    return menu;
}

// A decided or cancelled box: the input is used up and held for a moment, and the box goes.
void close_box(core::core_t& core, const inputter::state_t& input, suicider::node_t& box)
{
    input.fresh_input = false;
    core.cancel_fresh_input();
    box.suicide();
}

// Deciding records what the chosen row answers (`on_decide` (box, the row's value)); deciding
// and cancelling both close the box.
template <class Box, class OnDecide>
void connect_box(widget::menu::menu_t& menu, std::weak_ptr<Box> self, OnDecide on_decide)
{
    menu.on_decide = [self, on_decide](const inputter::state_t& input, menu2::CMenu2Item*, const any::CAny* value,
                                       bool) {
        if (const auto box = self.lock()) {
            on_decide(*box, value);
            close_box(box->core, input, *box);
        }
        return true;
    };
    menu.on_cancel = [self](const inputter::state_t& input, menu2::CMenu2Item*, const any::CAny*, bool) {
        if (const auto box = self.lock())
            close_box(box->core, input, *box);
        return true;
    };
}

bool is_yes_value(const any::CAny* value)
{
    return value && (value->boolean() || value->integer() != 0 || value->unsigned_integer() != 0);
}

} // namespace

std::vector<std::string_view> notice_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        if (feed == std::string_view::npos) {
            lines.push_back(text);
            break;
        }
        std::string_view line = text.substr(0, feed);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(feed + 1);
    }
    return lines;
}

notice_msgbox_t::notice_msgbox_t(std::weak_ptr<notice_msgbox_t> self, core::core_t& core, const string_t& text,
                                 const std::function<void()>& on_close, float offset)
    : enable_pre_shared_from_this(self), core(core), on_close(on_close)
{
    const std::shared_ptr<notice_msgbox_t> kept(self);
    if (text.empty()) {
        // Nothing to show: the box answers at its first frame, so a caller waiting on it goes on.
        silent_ = true;
        start_node(core, kept);
        return;
    }
    menu = make_box_menu(false, offset);
    for (const std::string_view line : notice_lines(text.view())) {
        if (!line.empty() && line.front() == '+')
            menu->add_flagged_row(std::string(line.substr(1)), {}, notice_marked_row_flags);
        else
            menu->add_flagged_row(std::string(line), {}, notice_row_flags);
    }
    menu->set_one_time_placement(false);
    menu->set_row(-1);
    menu->grid().SetCursorAppearance(nullptr);
    connect_box(*menu, self, [](notice_msgbox_t& box, const any::CAny*) { box.answered = true; });
    show_hud_list(core, menu, box_priority, box_depth);
    suicider::own(core.owned_nodes, kept);
}

notice_msgbox_t::~notice_msgbox_t() = default;

void notice_msgbox_t::on_suicide(bool quiet)
{
    if (quiet) {
        menu.reset();
        return;
    }
    retire_hud_list(core, menu);
    if (!silent_)
        core::shell_port().play_sound(answered ? "se001" : "se002");
    if (on_close)
        on_close();
}

void notice_msgbox_t::advance(const advancer::state_t& /*state*/)
{
    if (silent_ && owner)
        suicide();
}

query_msgbox_t::query_msgbox_t(std::weak_ptr<query_msgbox_t> self, core::core_t& core, const string_t& question,
                               const string_t& first_choice, const std::function<void(bool)>& on_close,
                               bool default_yes)
    : enable_pre_shared_from_this(self), core(core), default_yes(default_yes), on_close(on_close)
{
    // The first row's value is the answer it gives, so these rows keep their values.
    menu = make_box_menu(true);
    menu->set_row_text(std::string(question.view()), question_colour);
    const string_t& yes = first_choice.empty() ? battle::get_bt_text(choice_text_group, default_yes_text) : first_choice;
    menu->add_flagged_row(std::string(yes.view()), any::CAny(true), 0);
    menu->add_flagged_row(std::string(battle::get_bt_text(choice_text_group, no_text).view()), {}, 0);
    menu->set_initial_row(default_yes ? 0 : 1);
    connect_box(*menu, self, [](query_msgbox_t& box, const any::CAny* value) {
        if (is_yes_value(value))
            box.answer = true;
    });
    // Y answers yes and N no, as if chosen in the list.
    menu2::CMenu2::update_t list_update = std::move(menu->grid().on_update);
    menu->grid().on_update = [list_update = std::move(list_update)](menu2::CMenu2& grid, double elapsed) {
        if (list_update)
            list_update(grid, elapsed);
        if (!grid.IsActive())
            return;
        if (key_newly_pressed(DIK_Y))
            grid.QueueInput(menu2::input_alternative_decide, 0, 0);
        else if (key_newly_pressed(DIK_N))
            grid.QueueInput(menu2::input_cancel, 0, grid.GetCursor().row);
        else
            return;
        core::input_port().refresh_devices();
    };
    show_hud_list(core, menu, box_priority, box_depth);
    suicider::own(core.owned_nodes, std::shared_ptr<query_msgbox_t>(self));
}

query_msgbox_t::~query_msgbox_t() = default;

void query_msgbox_t::on_suicide(bool quiet)
{
    if (quiet) {
        menu.reset();
        return;
    }
    retire_hud_list(core, menu);
    core::shell_port().play_sound(answer ? "se001" : "se002");
    if (on_close)
        on_close(answer);
}

std::shared_ptr<notice_msgbox_t> make_notice_msgbox(core::core_t& core, const string_t& text,
                                                    const std::function<void()>& on_close, float offset)
{
    return pre_shared::make_pre_shared<notice_msgbox_t>(core, text, on_close, offset);
}

std::shared_ptr<query_msgbox_t> make_query_msgbox(core::core_t& core, const string_t& question,
                                                  const string_t& first_choice,
                                                  const std::function<void(bool)>& on_close, bool default_yes)
{
    return pre_shared::make_pre_shared<query_msgbox_t>(core, question, first_choice, on_close, default_yes);
}

std::shared_ptr<query_msgbox_t> make_query_msgbox(core::core_t& core, const string_t& question,
                                                  const std::function<void(bool)>& on_close, bool default_yes)
{
    return make_query_msgbox(core, question, string_t(), on_close, default_yes);
}

} // namespace orvane::Interface
