#include "camp/menus/skills/shortcut_list.h"

#include "battle/text/bt_text.h"
#include "camp/menus/lists/menu_feedback.h"
#include "camp/menus/items/colour_tags.h"
#include "camp/menus/items/item_pickers.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/skills/shortcut_keys.h"
#include "camp/system/command_facility.h"
#include "camp/viewers/balloon_viewer.h"
#include "core/ports.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "foundation/types/pre_shared.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cstdio>

namespace orvane::camp {

namespace {

constexpr text_id list_title = 65;
constexpr text_id empty_slot_text = 158;

// Skills that switch the leading member: available while the party has such a member.
constexpr std::uint32_t next_member_skill = 0x10000090;
constexpr std::uint32_t member_skills[] = {0x10000091, 0x10000092, 0x10000093};
constexpr std::int32_t member_of_skill[] = {10, 20, 30};

// An item's name shown without its own icons: the long format.
constexpr data::name_format_t shortcut_name_format = data::long_name_format;

// Use types of goods that pick or act from the shortcut list.
enum use_type_t : std::int32_t { appraise_use = 1, type_2_use = 2, extra_use = 3, transfer_use = 6 };
constexpr std::uint8_t no_direct_use_bit = 0x04;

bool usable_goods_kind(std::int32_t kind)
{
    return kind == 6 || kind == 10 || kind == 11;
}

// An io action's result: "se001" and every camp menu closes, or "se003".
result_id acted(result_id result)
{
    if (result == refused) {
        play_menu_sound("se003");
        return refused;
    }
    play_menu_sound("se001");
    return result::close_all;
}

bool has_skill(const std::vector<skill_entry_t>& entries, std::uint32_t id)
{
    return std::ranges::any_of(entries, [id](const skill_entry_t& e) { return e.row && std::uint32_t(e.row->id) == id; });
}

std::shared_ptr<itemlike_data_t> skill_row(system_t& system, const data::shortcut_t& entry, int number,
                                           const std::vector<skill_entry_t>& own)
{
    using skill_row_t = shortcuts_menu_t::skill_data_t<skill_menu_t>;
    if (entry.id == basic_skill_key) {
        const auto basic =
            std::ranges::find_if(own, [](const skill_entry_t& e) { return e.row && e.row->basic_flag(); });
        if (basic == own.end())
            return std::make_shared<skill_row_t>(number, false, system, basic_skill_key);
        return std::make_shared<skill_row_t>(number, true, system, std::uint32_t(basic->row->id));
    }
    const info::skillinf_t* row = skill_row_of(entry.id);
    if (row && row->flag(82, 5))
        return std::make_shared<shortcuts_menu_t::skill_data_t<repos_menu_t>>(number, !data::active_valets().empty(),
                                                                              system, entry.id);
    const data::players_t& players = data::unpack_players();
    if (entry.id == next_member_skill)
        return std::make_shared<skill_row_t>(number, players.size() > 1, system, entry.id);
    for (std::size_t i = 0; i < std::size(member_skills); ++i)
        if (entry.id == member_skills[i])
            return std::make_shared<skill_row_t>(number, players.contains(member_of_skill[i]), system, entry.id);
    // A summoning shortcut names its companion in `sub`.
    if (entry.sub != 0 && data::find_valet(std::int32_t(entry.sub)))
        return std::make_shared<shortcuts_menu_t::skill_data_t<summon2_menu_t>>(
            number, has_skill(own, entry.id), system, std::int32_t(entry.sub), row);
    return std::make_shared<skill_row_t>(number, has_skill(own, entry.id), system, entry.id);
}

} // namespace

std::optional<std::int32_t> find_shortcut_slot(std::uint32_t id, std::uint32_t sub)
{
    const std::vector<data::item_t>& slots = data::item_list_t::unpack(data::item_list_id::inventory).slots;
    std::optional<std::int32_t> found;
    std::int32_t fewest = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const data::item_t& slot = slots[i];
        if (std::uint32_t(slot.id) != id)
            continue;
        if (slot.is_equipment()) {
            if (std::uint32_t(slot.level) == sub)
                return std::int32_t(i);
            continue;
        }
        if (!slot.is_identified())
            continue;
        const std::int32_t count = std::max(slot.count(), 1);
        if (!found || count < fewest) {
            found = std::int32_t(i);
            fewest = count;
        }
    }
    return found;
}

std::string shortcuts_menu_t::common_data_t::numbered(std::int32_t icon, std::string_view text) const
{
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, "%d {%02x}", number, static_cast<unsigned>(icon) & 0xFFu);
    return prefix + std::string(text);
}

string_t shortcuts_menu_t::empty_data_t::name() const
{
    return string_t(numbered(0, table_string(0, empty_slot_text)).c_str());
}

shortcuts_menu_t::devoid_data_t::devoid_data_t(system_t& system, const info::unitinf_t& row, std::uint32_t sub,
                                               int number)
    : item_data_t(system, data::item_t(&row, 2)), common_data_t(number)
{
    if (slot.is_equipment())
        slot.level = std::int32_t(sub);
}

string_t shortcuts_menu_t::devoid_data_t::name() const
{
    std::string text = numbered(0, table_string(battle::bt_text_name_group, slot.id));
    if (slot.is_equipment() && slot.level != 0) {
        char plus[16];
        std::snprintf(plus, sizeof plus, " %+d", int(slot.level));
        text += plus;
    }
    return string_t(text.c_str());
}

void shortcuts_menu_t::devoid_data_t::on_focus(holders_t& holders) const
{
    if (system->balloon_viewer)
        holders.push_back(system->balloon_viewer->show_passives(slot, 0));
}

string_t shortcuts_menu_t::have_data_t::name() const
{
    const std::string text = slot.row ? platform::text::utf16_to_cp932(strip_icon_tags(slot.compose_name(shortcut_name_format)))
                                      : item_display_name(slot, shortcut_name_format);
    return string_t(numbered(wearer_icon(slot), text).c_str());
}

shortcut_item_state_t shortcuts_menu_t::have_data_t::state() const
{
    if (cached_state != shortcut_item_state_t::unknown)
        return cached_state;
    using enum shortcut_item_state_t;
    io_t& io = *system->io_ptr;
    const std::int32_t i = slot_index;
    const auto decide = [&]() -> shortcut_item_state_t {
        if (slot.is_equipment() && slot.owner() != 0) {
            if (slot.owner() == io.current_member()) {
                if (io.can_remove(i, false))
                    return unequip;
            } else if (io.can_equip(i, false)) {
                return equip;
            }
        }
        const std::int32_t usability = io.use_item_state(i);
        if (usability < 0)
            return refused;
        if (usability > 0 && slot.row) {
            if (usable_goods_kind(slot.row->kind)) {
                switch (slot.row->use_kind()) {
                case appraise_use: return appraise;
                case type_2_use: return use_type_2;
                case extra_use: return extra;
                case transfer_use: return transfer;
                default: break;
                }
            }
            if (!(slot.row->flags71 & no_direct_use_bit))
                return use;
        }
        if (!io.item_skill_unsealed(i, false))
            return refused;
        if (io.throw_spares_party(i, 0))
            return first_action;
        if (io.throw_has_target(i, 2))
            return third_action;
        if (io.throw_spares_party(i, 1))
            return second_action;
        if (io.throw_spares_party(i, 2))
            return third_action;
        return second_action;
    };
    cached_state = decide();
    return cached_state;
}

void shortcuts_menu_t::have_data_t::on_focus(holders_t& holders) const
{
    using enum shortcut_item_state_t;
    io_t& io = *system->io_ptr;
    switch (state()) {
    case appraise:
    case use_type_2:
    case extra:
    case transfer:
        hold(*system, holders, io.mark_player_cell());
        break;
    case use:
        if (const info::skillinf_t* own = skill_row_of(std::uint32_t(slot.id)))
            hold(*system, holders, io.range_preview(own));
        break;
    case first_action:
    case second_action:
    case third_action:
        show_item_action_preview(*system, item_action_skills[int(state()) - int(first_action)], slot, holders);
        break;
    default:
        break;
    }
}

result_id shortcuts_menu_t::have_data_t::open_picker(itemlike_menu_t& menu, const inputter::state_t& input) const
{
    std::unique_ptr<itemlike_plugin_t> picker = make_item_picker(
        *system, slot.row->use_kind(), {std::make_shared<const data::item_t>(slot), slot_index, false});
    // What the picker's rows do closes every camp menu, as the shortcut's own use would.
    const bool opened = picker && menu.open_child<itemlike_menu_t>(input, std::move(picker), closing_choice());
    play_menu_sound(opened ? "se001" : "se003");
    return opened ? result::nothing : refused;
}

result_id shortcuts_menu_t::have_data_t::choose(itemlike_menu_t& menu, menu2::CMenu2Item* /*item*/,
                                                const inputter::state_t& input, bool /*alternative*/) const
{
    using enum shortcut_item_state_t;
    io_t& io = *system->io_ptr;
    const shortcut_item_state_t now = state();
    switch (now) {
    case appraise:
    case extra:
    case transfer:
        return open_picker(menu, input);
    case use_type_2:
    case use:
        return acted(io.use_inventory_item(slot_index, input, nullptr, nullptr));
    case equip:
        return acted(io.equip_item(slot_index, input));
    case unequip:
        return acted(io.unequip_item(slot_index));
    case first_action:
    case second_action:
    case third_action:
        return acted(io.throw_item(slot_index, input, int(now) - int(first_action)));
    default:
        play_menu_sound("se003");
        return camp::refused;
    }
}

template <class T>
string_t shortcuts_menu_t::skill_data_t<T>::name() const
{
    return string_t(numbered(0, table_string(battle::bt_text_name_group, std::int32_t(this->skill_id))).c_str());
}

template <>
bool shortcuts_menu_t::skill_data_t<skill_menu_t>::selectable() const
{
    return available && skill_menu_t::data_t::selectable();
}

template <>
bool shortcuts_menu_t::skill_data_t<devil_menu_t>::selectable() const
{
    return available && devil_menu_t::data_t::selectable();
}

template <>
bool shortcuts_menu_t::skill_data_t<repos_menu_t>::selectable() const
{
    return available && repos_menu_t::data_t::selectable();
}

template <>
string_t shortcuts_menu_t::skill_data_t<summon2_menu_t>::name() const
{
    return string_t(numbered(0, table_string(battle::bt_text_name_group, companion_id)).c_str());
}

template <>
bool shortcuts_menu_t::skill_data_t<summon2_menu_t>::selectable() const
{
    return available && summon2_menu_t::data_t::selectable();
}

template <class T>
result_id shortcuts_menu_t::skill_data_t<T>::choose(itemlike_menu_t& menu, menu2::CMenu2Item* item,
                                                    const inputter::state_t& input, bool alternative) const
{
    if (!available) {
        play_menu_sound("se003");
        return refused;
    }
    return T::data_t::choose(menu, item, input, alternative);
}

template class shortcuts_menu_t::skill_data_t<skill_menu_t>;
template class shortcuts_menu_t::skill_data_t<devil_menu_t>;
template class shortcuts_menu_t::skill_data_t<repos_menu_t>;
template class shortcuts_menu_t::skill_data_t<summon2_menu_t>;

string_t shortcuts_menu_t::plugin_t::title()
{
    return battle::get_bt_text(0, list_title);
}

void shortcuts_menu_t::plugin_t::fill(widget::menu::menu_t& list, itemlike_menu_t& /*menu*/)
{
    io_t& io = *system->io_ptr;
    const std::int32_t member = io.current_member();
    if (member != 10 && member != 20) {
        for (int index = 0; index < shortcut_slot_count; ++index)
            add_item_row(list, std::make_shared<empty_data_t>(*system, shortcut_slot_number(index)));
        return;
    }
    const std::vector<skill_entry_t> own = io.skill_entries();
    const std::vector<const info::deviltryinf_t*> devils = io.deviltry_entries();
    const data::shortcuts_t& shortcuts = data::unpack_shortcuts();
    const std::size_t first = member == 20 ? 10 : 0;
    for (int index = 0; index < shortcut_slot_count; ++index) {
        const data::shortcut_t entry = shortcuts[first + std::size_t(index)];
        const int number = shortcut_slot_number(index);
        const std::uint32_t family = family_of(entry.id);
        if (entry.id == 0) {
            add_item_row(list, std::make_shared<empty_data_t>(*system, number));
        } else if (family == skill_family::devil) {
            const bool known = std::ranges::any_of(
                devils, [&](const info::deviltryinf_t* d) { return d && std::uint32_t(d->skill_id) == entry.id; });
            // The summon index's entries carry no ready byte: a known entry is ready.
            add_item_row(list, std::make_shared<skill_data_t<devil_menu_t>>(number, known, *system, entry.id, true));
        } else if (family == skill_family::ordinary || family == skill_family::captioned) {
            add_item_row(list, skill_row(*system, entry, number, own));
        } else if (const std::optional<std::int32_t> held = find_shortcut_slot(entry.id, entry.sub)) {
            const data::item_t& slot = data::item_list_t::unpack(data::item_list_id::inventory).slots[std::size_t(*held)];
            add_item_row(list, std::make_shared<have_data_t>(*system, slot, *held, number));
        } else if (const info::unitinf_t* row = info::find_unitinf(std::int32_t(entry.id))) {
            add_item_row(list, std::make_shared<devoid_data_t>(*system, *row, entry.sub, number));
        } else {
            add_item_row(list, std::make_shared<empty_data_t>(*system, number));
        }
    }
}

void open_shortcut_list(system_t& system, int slot)
{
    auto menu = pre_shared::make_pre_shared<itemlike_menu_t>(
        system, node_path_t{}, std::make_unique<shortcuts_menu_t::plugin_t>(system, slot), plain_choice());
    refuse_unless_adopted(menu);
}

} // namespace orvane::camp
