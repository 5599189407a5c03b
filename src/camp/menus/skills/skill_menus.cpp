#include "camp/menus/skills/skill_menus.h"

#include "battle/text/bt_text.h"
#include "camp/menus/lists/menu_feedback.h"
#include "battle/text/template_fill.h"
#include "camp/menus/items/item_rows.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/skills/player_members.h"
#include "camp/menus/skills/skill_pickers.h"
#include "camp/system/message_boxes.h"
#include "camp/viewers/balloon_viewer.h"
#include "core/ports.h"
#include "data/party/valets.h"
#include "data/tables/lookups.h"
#include "data/tables/tables.h"
#include "script/script_variables.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace orvane::camp {

namespace {

constexpr text_id skill_title = 51;
constexpr text_id devil_title = 52;
constexpr text_id repos_title = 80;
constexpr text_id cost_caption = 185;
constexpr text_id captioned_skills_caption = 272;
constexpr text_id lent_skills_caption = 273;
constexpr std::uint32_t notice_element = 3;
constexpr text_id own_skill_mark = 32;
constexpr text_id whole_gauge_text = 247;
constexpr text_id devil_special_text = 195;
constexpr text_id devil_count_unit = 13;
constexpr int most_visible_rows = 15;

// Kind 55 places the valets; its preview shows the kept-positions range.
constexpr std::int32_t valet_placement_kind = 55;
constexpr std::int32_t kept_positions_range = 0x220000F0;

bool devil_special(const info::skillinf_t& row)
{
    return row.flag(80, 5);
}

bool repos_skill(const info::skillinf_t& row)
{
    return row.flag(82, 5);
}

// The other player member's name for the caption of the lent skills.
std::string other_member_name(std::int32_t member)
{
    const std::int32_t other = member == 10 ? 20 : member == 20 ? 10 : 0;
    return table_string(battle::bt_text_name_group, other);
}

// Opens the picker a skill needs as a sub-menu of the list; "se003" when there is none.
result_id open_skill_picker(itemlike_menu_t& menu, const skill_picker_maker_t& maker, const skill_row_base_t& row,
                            const inputter::state_t& input)
{
    std::unique_ptr<itemlike_plugin_t> plugin = maker ? maker(*row.system, row.skill_id, row.row) : nullptr;
    if (!plugin) {
        play_menu_sound("se003");
        return result::nothing;
    }
    open_plugin_menu(menu, std::move(plugin), input);
    return result::nothing;
}

} // namespace

std::uint32_t family_of(std::uint32_t skill_id)
{
    return skill_id >> 24;
}

const info::skillinf_t* skill_row_of(std::uint32_t skill_id)
{
    return info::find_skillinf_by_key(std::int32_t(skill_id));
}

bool skills_are_free()
{
    const std::int32_t difficulty = script::GetScriptVar("Difficulty");
    if (difficulty == 0)
        return false;
    const info::difficultyinf_t* row = info::find_difficulty(difficulty);
    return row && row->free_skills();
}

info::skillinf_t repos_preview_row(const info::skillinf_t& row)
{
    info::skillinf_t copy = row;
    if (copy.effect_kind == valet_placement_kind) {
        copy.area_range = kept_positions_range;
        copy.reach_range = copy.values[0];
    }
    return copy;
}

result_id use_skill_row(system_t& system, const info::skillinf_t* row, const inputter::state_t& input, bool devil)
{
    io_t& io = *system.io_ptr;
    const result_id result = devil ? io.use_devil_skill(row, input) : io.use_skill(row, input);
    if (result == refused)
        play_menu_sound("se003");
    return result;
}

skill_row_base_t::skill_row_base_t(system_t& system, std::uint32_t skill_id)
    : system(&system), skill_id(skill_id), row(skill_row_of(skill_id))
{
}

string_t skill_row_base_t::name() const
{
    return battle::get_bt_text(battle::bt_text_name_group, std::int32_t(skill_id));
}

std::shared_ptr<void> skill_row_base_t::show_balloon(holders_t& holders) const
{
    if (!system->balloon_viewer)
        return nullptr;
    const row_key_t shown_key = key();
    std::shared_ptr<void> shown =
        system->balloon_viewer->show_skill(std::int32_t(skill_id), {shown_key.first, shown_key.second}, row);
    holders.push_back(shown);
    return shown;
}

void skill_row_base_t::show_preview(holders_t& holders, const info::skillinf_t* previewed) const
{
    if (previewed)
        hold(*system, holders, system->io_ptr->range_preview(previewed));
}

int skill_plugin_base_t::initial_row()
{
    return std::exchange(initial_cursor_row, -1);
}

skill_menu_t::data_t::data_t(system_t& system, std::uint32_t skill_id)
    : skill_row_base_t(system, skill_id), free(skills_are_free()), summon(row && skill_id == summon_skill_id),
      notice(family_of(skill_id) == skill_family::notice)
{
}

skill_menu_t::data_t::data_t(const data_t& other)
    : skill_row_base_t(other), free(other.free), summon(other.summon), notice(other.notice)
{
}

row_key_t skill_menu_t::data_t::key() const
{
    if (notice)
        return {};
    if (row && row->basic_flag())
        return {basic_skill_key, 0};
    return {skill_id, 0};
}

string_t skill_menu_t::data_t::name() const
{
    return string_t((table_string(0, own_skill_mark) + table_string(battle::bt_text_name_group, std::int32_t(skill_id))).c_str());
}

string_t skill_menu_t::data_t::count_text() const
{
    if (notice)
        return {};
    if (!row || free)
        return "   0";
    if (row->sp_cost == info::skillinf_t::all_points)
        return battle::get_bt_text(0, whole_gauge_text);
    char text[16];
    std::snprintf(text, sizeof text, "   %d", int(row->sp_cost));
    return text;
}

bool skill_menu_t::data_t::selectable() const
{
    return notice || summon || system->io_ptr->can_cast_skill(row);
}

void skill_menu_t::data_t::on_focus(holders_t& holders) const
{
    balloon = show_balloon(holders);
    show_preview(holders, row);
}

result_id skill_menu_t::data_t::choose(itemlike_menu_t& menu, menu2::CMenu2Item* /*item*/,
                                       const inputter::state_t& input, bool /*alternative*/) const
{
    if (notice) {
        const std::weak_ptr<node_t> opener = menu.shared_self();
        const data_t* self = this;
        const std::weak_ptr<int> row_alive = alive;
        notice_box = message_box_port().notice(
            *system, battle::get_bt_text_at(0, lent_skills_caption, notice_element),
            [self, row_alive, opener] {
                if (!row_alive.expired())
                    self->balloon.reset();
                if (const std::shared_ptr<node_t> open = opener.lock())
                    static_cast<menu_node_t&>(*open).refresh();
            },
            0.0f);
        play_menu_sound("se001");
        return result::nothing;
    }
    if (summon) {
        data::normalize_spoofer();
        return open_skill_picker(menu, summon_picker_maker(), *this, input);
    }
    if (skill_id == sweets_skill_id)
        return open_skill_picker(menu, sweets_picker_maker(), *this, input);
    return use_skill_row(*system, row, input, false);
}

std::unique_ptr<itemlike_data_t> skill_menu_t::data_t::clone() const
{
    return std::make_unique<data_t>(*this);
}

const std::vector<skill_entry_t>& skill_menu_t::plugin_t::own_skills()
{
    const std::int32_t member = system->io_ptr->current_member();
    auto found = own_cache.find(member);
    if (found == own_cache.end())
        found = own_cache.emplace(member, system->io_ptr->skill_entries()).first;
    return found->second;
}

const std::vector<skill_entry_t>& skill_menu_t::plugin_t::other_skills()
{
    if (!others_built) {
        others_built = true;
        if (auto* source = dynamic_cast<lent_skills_source_t*>(system->io_ptr)) {
            const auto sets = source->member_skill_sets();
            for (const skill_entry_t& entry : source->extra_skills()) {
                if (!entry.row)
                    continue;
                for (const std::int32_t member : player_members) {
                    const auto set = sets.find(member);
                    if (set != sets.end() && !set->second.contains(entry.row->id))
                        other_cache[member].push_back(entry);
                }
            }
        }
    }
    static const std::vector<skill_entry_t> none;
    const auto found = other_cache.find(system->io_ptr->current_member());
    return found == other_cache.end() ? none : found->second;
}

int skill_menu_t::plugin_t::visible_rows()
{
    const auto counted = [](const std::vector<skill_entry_t>& entries) {
        return int(std::ranges::count_if(entries, [](const skill_entry_t& entry) { return entry.row != nullptr; }));
    };
    const int own = counted(own_skills());
    const int others = counted(other_skills());
    return std::min(most_visible_rows, own + others + (others > 0 ? 1 : 0));
}

string_t skill_menu_t::plugin_t::title()
{
    return battle::get_bt_text(0, skill_title);
}

string_t skill_menu_t::plugin_t::caption()
{
    return battle::get_bt_text(0, cost_caption);
}

void skill_menu_t::plugin_t::fill(widget::menu::menu_t& list, itemlike_menu_t& /*menu*/)
{
    const auto add_skill = [&](const skill_entry_t& entry) {
        add_item_row(list, std::make_shared<skill_menu_t::data_t>(*system, std::uint32_t(entry.row->id)));
    };
    const std::vector<skill_entry_t>& own = own_skills();
    bool any_captioned = false;
    for (const skill_entry_t& entry : own) {
        if (!entry.row)
            continue;
        if (family_of(std::uint32_t(entry.row->id)) == skill_family::captioned)
            any_captioned = true;
        else
            add_skill(entry);
    }
    if (any_captioned) {
        add_item_row(list, std::make_shared<itemlike_example_data_t>(
                               battle::get_bt_text(0, captioned_skills_caption)));
        for (const skill_entry_t& entry : own)
            if (entry.row && family_of(std::uint32_t(entry.row->id)) == skill_family::captioned)
                add_skill(entry);
    }
    const std::vector<skill_entry_t>& others = other_skills();
    if (others.empty())
        return;
    const std::string name = other_member_name(system->io_ptr->current_member());
    const std::array<battle::template_arg_t, 1> args{std::string_view(name)};
    const std::string caption =
        battle::fill_text_template(battle::get_bt_text(0, lent_skills_caption).view(), args);
    add_item_row(list, std::make_shared<itemlike_example_data_t>(string_t(caption.c_str())));
    for (const skill_entry_t& entry : others)
        add_skill(entry);
}

string_t devil_menu_t::data_t::count_text() const
{
    if (!row)
        return {};
    if (devil_special(*row))
        return battle::get_bt_text(0, devil_special_text);
    if (row->gauge == 0)
        return {};
    char text[64];
    std::snprintf(text, sizeof text, "   %3d", int(row->gauge));
    return string_t((text + table_string(0, devil_count_unit)).c_str());
}

bool devil_menu_t::data_t::selectable() const
{
    return ready && system->io_ptr->skill_unlocked(row);
}

void devil_menu_t::data_t::on_focus(holders_t& holders) const
{
    show_balloon(holders);
    show_preview(holders, row);
}

result_id devil_menu_t::data_t::choose(itemlike_menu_t& /*menu*/, menu2::CMenu2Item* /*item*/,
                                       const inputter::state_t& input, bool /*alternative*/) const
{
    return use_skill_row(*system, row, input, true);
}

string_t devil_menu_t::plugin_t::title()
{
    return battle::get_bt_text(0, devil_title);
}

string_t devil_menu_t::plugin_t::caption()
{
    return battle::get_bt_text(0, cost_caption);
}

void devil_menu_t::plugin_t::fill(widget::menu::menu_t& list, itemlike_menu_t& /*menu*/)
{
    // The summon index's entries carry no ready byte: every listed entry is ready.
    for (const info::deviltryinf_t* entry : system->io_ptr->deviltry_entries())
        if (entry)
            add_item_row(list, std::make_shared<devil_menu_t::data_t>(*system, std::uint32_t(entry->skill_id), true));
}

bool repos_menu_t::data_t::selectable() const
{
    return !data::active_valets().empty() && system->io_ptr->can_cast_skill(row);
}

void repos_menu_t::data_t::on_focus(holders_t& holders) const
{
    show_balloon(holders);
    if (!row || !selectable())
        return;
    // The preview may be made from the copy only while the copy lives: both go together.
    auto previewed = std::make_shared<info::skillinf_t>(repos_preview_row(*row));
    const handle_t preview = system->io_ptr->range_preview(previewed.get());
    hold(*system, holders, std::make_shared<std::pair<handle_t, std::shared_ptr<info::skillinf_t>>>(preview, previewed));
}

result_id repos_menu_t::data_t::choose(itemlike_menu_t& /*menu*/, menu2::CMenu2Item* /*item*/,
                                       const inputter::state_t& input, bool /*alternative*/) const
{
    return use_skill_row(*system, row, input, false);
}

string_t repos_menu_t::plugin_t::title()
{
    return battle::get_bt_text(0, repos_title);
}

void repos_menu_t::plugin_t::fill(widget::menu::menu_t& list, itemlike_menu_t& /*menu*/)
{
    for (const info::skillinf_t& row : info::skill_table().rows())
        if (repos_skill(row))
            add_item_row(list, std::make_shared<repos_menu_t::data_t>(*system, std::uint32_t(row.id)));
}

} // namespace orvane::camp
