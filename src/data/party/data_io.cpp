#include "data/party/data_io.h"

#include "data/items/item_moves.h"
#include "data/items/item_names.h"
#include "data/party/player_stats.h"
#include "data/record/game_variables.h"
#include "data/record/level_record.h"
#include "data/record/record_caches.h"
#include "data/record/run_records.h"
#include "data/tables/config_documents.h"
#include "data/tables/display_text.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace orvane::data {

namespace {

constexpr std::int32_t kind_level_skills = 146;
constexpr std::int32_t plus_limit_config = 10;
constexpr std::int32_t use_kind_plain = 2;
constexpr std::int32_t use_kind_extra = 3;
constexpr std::int32_t use_kind_extra_level = 4;
constexpr std::int32_t skill_kind_level_raise = 14;
constexpr std::int32_t skill_kind_appends = 15;
constexpr camp::result_id unit_consumed = 1;
constexpr camp::result_id slot_erased = 4;

std::int32_t to_stat(double value)
{
    if (!(value > double(INT_MIN)))
        return value != value ? 0 : INT_MIN;
    return value >= double(INT_MAX) ? INT_MAX : std::int32_t(value);
}

const item_list_t& inventory()
{
    return item_list_t::unpack(item_list_id::inventory);
}

item_t* inventory_slot(std::int32_t index)
{
    if (index < 0 || std::size_t(index) >= inventory().size())
        return nullptr;
    return item_list_t::change(item_list_id::inventory).at(std::size_t(index));
}

const item_t* list_slot(item_list_id list, std::int32_t index)
{
    return index < 0 ? nullptr : item_list_t::unpack(list).at(std::size_t(index));
}

bool free_to_move(const item_t& slot)
{
    return !slot.is_worn_cursed();
}

// The kind of the item's own skill row (its id as a skill key), 0 without one.
std::int32_t item_skill_kind(const item_t& slot)
{
    const info::skillinf_t* skill = info::find_skillinf_by_key(slot.id);
    return skill ? skill->effect_kind : 0;
}

// Use kind 2, or 3 with an appends skill, or 4 with a level-raise or appends skill.
bool usable_from_menu(const item_t& slot)
{
    if (!slot.row || slot.is_equipment())
        return false;
    const std::int32_t kind = slot.row->use_kind();
    const std::int32_t skill = kind == use_kind_extra || kind == use_kind_extra_level ? item_skill_kind(slot) : 0;
    return kind == use_kind_plain || (kind == use_kind_extra && skill == skill_kind_appends)
           || (kind == use_kind_extra_level && (skill == skill_kind_appends || skill == skill_kind_level_raise));
}

// What the items' own passives and plus values add to the base.
camp::stat_block_t equipment_share(const camp::stat_block_t& base, const std::vector<const item_t*>& items)
{
    const derived_passive_map_t passives = equipment_passives(items);
    return plus(passive_bonuses(base, &passives, nullptr, nullptr), equipment_bonus_block(items));
}

// The worn items with the previewed one in place of those of its kind.
std::vector<const item_t*> with_previewed(std::vector<const item_t*> worn, const item_t& slot)
{
    std::erase_if(worn, [&](const item_t* item) { return item->kind() == slot.kind() || item == &slot; });
    worn.push_back(&slot);
    return worn;
}

std::int32_t plus_limit()
{
    return config_int(plus_limit_config, 99);
}

} // namespace

bool io_t::in_dungeon() { return false; }
camp::underfoot_t io_t::underfoot() { return {}; }
bool io_t::no_loss_effect() { return true; }
bool io_t::has_passive37() { return false; }
bool io_t::init_floor_flag() { return false; }
bool io_t::can_save() { return true; }

std::int32_t io_t::current_member()
{
    return get_variable(var_player);
}

camp::hp_t io_t::get_hp()
{
    const double hp = std::max(0.0, party_record().player_hp);
    return {hp, hp};
}

camp::sp_t io_t::get_sp()
{
    const std::int32_t sp = std::clamp(party_record().sp, 0, std::max(get_variable(var_sp_max), 0));
    return {sp, sp};
}

camp::member_status_t io_t::get_level_info()
{
    const level_record_t& record = player_level_record();
    camp::member_status_t status{current_member(), record.level, record.best_level, record.experience, 0};
    if (record.level < max_level(0)) {
        const std::int64_t needed = std::int64_t(info::exp_for_level(record.level + 1)) - record.experience;
        status.exp_to_next = std::int32_t(std::clamp<std::int64_t>(needed, 1, INT_MAX));
    }
    return status;
}

camp::stat_block_t io_t::get_base_params()
{
    const info::unitinf_t* row = info::find_unitinf(current_member());
    return row ? stat_block_at_level(*row, player_level_record().level) : camp::stat_block_t{};
}

camp::equipment_preview_t io_t::get_equipment_params(const item_t* slot, std::int32_t, std::int32_t)
{
    const std::int32_t member = current_member();
    const camp::stat_block_t base = get_base_params();
    const std::vector<const item_t*> worn = worn_items(inventory(), member);
    const camp::stat_block_t now = plus(plus(base, get_passive_bonuses(base)), equipment_bonus_block(worn));

    camp::equipment_preview_t preview;
    camp::stat_block_t change{};
    if (slot && slot->row && slot->is_equipment()) {
        const camp::stat_block_t before = equipment_share(base, worn);
        const camp::stat_block_t after = equipment_share(base, with_previewed(worn, *slot));
        for (std::size_t i = 0; i < change.size(); ++i)
            change[i] = after[i] - before[i];
    }
    for (std::size_t i = 0; i < preview.values.size(); ++i) {
        preview.values[i] = to_stat(now[i]);
        preview.changes[i] = to_stat(now[i] + change[i]) - preview.values[i];
    }
    for (std::size_t i = 0; i < preview.equipment_names.size(); ++i)
        preview.equipment_names[i] = equip_name(std::int32_t(7 + i), member, true, true);
    return preview;
}

std::vector<std::int32_t> io_t::valet_ids() { return {}; }
std::int32_t io_t::valet_count() { return 0; }
std::vector<camp::member_record_t> io_t::party_members() { return {}; }
bool io_t::is_member_alive(std::int32_t) { return false; }

std::vector<camp::skill_entry_t> io_t::skill_entries()
{
    const std::int32_t level = player_level_record().level;
    std::vector<camp::skill_entry_t> entries;
    for (const info::master_entry_t* entry : info::master_entries_in_range(current_member(), level, 0))
        entries.push_back({info::find_skillinf_by_key(entry->skill_id), entry->value, 1});
    append_level_skill_entries(entries, level);
    return entries;
}

std::vector<const info::deviltryinf_t*> io_t::deviltry_entries() { return {}; }

std::vector<info::passive_pick_t> io_t::level_passive_rows()
{
    std::vector<info::passive_pick_t> picks;
    info::select_passive_rows(info::passiveinf_t::level_passive_kind, player_level_record().level, false, picks);
    return picks;
}

info::map_of_sets_t io_t::level_passives()
{
    info::map_of_sets_t map;
    info::apply_level_passives(player_level_record().level, map);
    return map;
}

camp::handle_t io_t::mark_player_cell() { return {}; }
camp::handle_t io_t::range_preview(const info::skillinf_t*) { return {}; }
camp::handle_t io_t::range_preview_with_arrow(const info::skillinf_t*, const info::skillinf_t*) { return {}; }

std::string io_t::skill_note(std::int32_t id, const info::skillinf_t*)
{
    return display_text(name_group, id, description_element);
}

bool io_t::skill_unlocked(const info::skillinf_t*) { return false; }
camp::result_id io_t::use_skill(const info::skillinf_t*, const input_t&) { return camp::refused; }
std::string io_t::deviltry_text(const std::int32_t*) { return {}; }
bool io_t::can_cast_skill(const info::skillinf_t*) { return false; }
camp::result_id io_t::run_command(const info::skillinf_t*, std::int32_t, const input_t&) { return camp::refused; }
camp::result_id io_t::use_item_at(const info::skillinf_t*, std::int32_t, const input_t&) { return camp::refused; }

camp::result_id io_t::use_devil_skill(const info::skillinf_t* skill, const input_t& input)
{
    return use_skill(skill, input);
}

void io_t::mark_item_known(item_t*) {}

bool io_t::can_add_item(const item_t& slot)
{
    return !slot.is_worn() &&
           (stack_taking_unit(inventory(), slot) >= 0 || inventory().check_addable(slot) == item_ok);
}

camp::result_id io_t::add_item(const item_t& slot)
{
    // A single unit joins a stack of the same item first, as the shop counts the room it offers.
    if (const std::ptrdiff_t stack = stack_taking_unit(inventory(), slot); stack >= 0) {
        ++item_list_t::change(item_list_id::inventory).slots[std::size_t(stack)].owner_or_count;
        return camp::done_without_turn;
    }
    if (inventory().check_addable(slot) != item_ok)
        return camp::refused;
    item_list_t::change(item_list_id::inventory).insert(slot);
    return camp::done_without_turn;
}

bool io_t::can_take_item(list_t list, std::int32_t index)
{
    const item_t* slot = list_slot(list, index);
    return slot && free_to_move(*slot);
}

camp::count_result_t io_t::take_items(list_t list, std::int32_t index, std::int32_t count)
{
    if (!can_take_item(list, index) || count <= 0)
        return {camp::done_without_turn, 0};
    item_list_t& items = item_list_t::change(list);
    item_t& slot = items.slots[std::size_t(index)];
    const std::int32_t held = slot.count();
    if (!slot.is_equipment() && count < held) {
        slot.owner_or_count -= count;
        return {camp::done_without_turn, count};
    }
    items.erase_one(std::size_t(index), true);
    return {camp::done_without_turn, std::max(held, 1)};
}

bool io_t::can_adjust_plus(list_t list, std::int32_t index, std::int32_t delta)
{
    const item_t* slot = list_slot(list, index);
    if (!slot || !slot->is_equipment() || !slot->row || !slot->row->is_equipment())
        return false;
    return delta >= 0 ? slot->level < plus_limit() : slot->level > -plus_limit();
}

camp::count_result_t io_t::adjust_plus(list_t list, std::int32_t index, std::int32_t delta)
{
    if (delta == 0)
        return {camp::refused, 0};
    if (!can_adjust_plus(list, index, delta))
        return {camp::done_without_turn, 0};
    item_t& slot = item_list_t::change(list).slots[std::size_t(index)];
    const std::int32_t old_level = slot.level;
    const std::int64_t wanted = std::int64_t(old_level) + delta;
    slot.level = delta > 0 ? std::int32_t(std::clamp<std::int64_t>(wanted, old_level, plus_limit()))
                           : std::int32_t(std::clamp<std::int64_t>(wanted, -plus_limit(), old_level));
    if (slot.is_worn())
        invalidate_player_caches();
    return {camp::done_without_turn, slot.level - old_level};
}

bool io_t::can_move_item(list_t from, list_t to, std::int32_t index)
{
    return index >= 0 && check_move(to, from, std::size_t(index)) == item_ok;
}

camp::result_id io_t::move_item(list_t from, list_t to, std::int32_t index, bool whole)
{
    if (index >= 0)
        move_to_list(to, from, std::size_t(index), whole);
    return camp::rebuild;
}

bool io_t::has_player() { return false; }
bool io_t::can_revive_valet(std::int32_t) { return false; }
bool io_t::throw_spares_party(std::int32_t, std::int32_t) { return false; }
bool io_t::throw_has_target(std::int32_t, std::int32_t) { return false; }

bool io_t::can_use_item(std::int32_t index)
{
    const item_t* slot = list_slot(item_list_id::inventory, index);
    return slot && usable_from_menu(*slot);
}

bool io_t::item_skill_unsealed(std::int32_t, bool) { return false; }

bool io_t::can_equip(std::int32_t index, bool replace)
{
    const item_t* slot = list_slot(item_list_id::inventory, index);
    if (!slot)
        return false;
    const int code = inventory().check_equip(*slot, current_member());
    return code == item_ok || (replace && code == item_worn);
}

bool io_t::can_remove(std::int32_t index, bool equipped)
{
    const item_t* slot = list_slot(item_list_id::inventory, index);
    if (!slot)
        return false;
    const int code = inventory().check_erasable(*slot);
    return code == item_ok || (equipped && code == item_worn);
}

bool io_t::can_drop_item(std::int32_t) { return false; }

camp::result_id io_t::use_inventory_item(std::int32_t index, const input_t&, const item_t* target_before,
                                         const item_t* target_after)
{
    const item_t* slot = list_slot(item_list_id::inventory, index);
    if (!slot || !target_before || !target_after || !usable_from_menu(*slot))
        return camp::refused;
    const std::int32_t kind = slot->row->use_kind();
    if (kind != use_kind_extra && kind != use_kind_extra_level)
        return camp::refused;
    return item_list_t::change(item_list_id::inventory).erase_one(std::size_t(index), false) ? unit_consumed
                                                                                            : slot_erased;
}

camp::result_id io_t::throw_item(std::int32_t, const input_t&, std::int32_t) { return camp::refused; }
camp::result_id io_t::use_inventory_item_now(std::int32_t, std::int32_t, const input_t&) { return camp::refused; }

camp::result_id io_t::equip_item(std::int32_t index, const input_t&)
{
    make_equip_callback(*this, index);
    return camp::done_without_turn;
}

camp::result_id io_t::unequip_item(std::int32_t index)
{
    if (item_t* slot = inventory_slot(index))
        item_list_t::change(item_list_id::inventory).unequip(*slot);
    return camp::done_without_turn;
}

camp::result_id io_t::drop_item(std::int32_t, bool&) { return camp::refused; }
bool io_t::can_use_item_ref(const item_t&) { return false; }
bool io_t::item_ref_unsealed(const item_t&) { return false; }
bool io_t::can_equip_underfoot(const item_t&) { return false; }
bool io_t::can_pick_up(const item_t&) { return false; }
bool io_t::item_usable_at(std::int32_t) { return false; }
bool io_t::item_slot_valid(const item_t&) { return false; }
bool io_t::has_trap_underfoot(const info::unitinf_t*) { return false; }

camp::result_id io_t::use_underfoot_item(const item_t&, const input_t&, const item_t*, const item_t*)
{
    return camp::refused;
}

camp::result_id io_t::throw_underfoot(const item_t&, std::int32_t, const input_t&, std::int32_t) { return camp::refused; }
camp::result_id io_t::use_underfoot_item_now(const item_t&, std::int32_t, const input_t&) { return camp::refused; }
camp::result_id io_t::pick_up_and_equip(const item_t&, std::int32_t, const input_t&) { return camp::refused; }
camp::result_id io_t::pick_up(const item_t&, bool&) { return camp::refused; }
camp::result_id io_t::swap_with_underfoot(const item_t&, bool&, std::int32_t) { return camp::refused; }
camp::result_id io_t::work_trap_underfoot(const info::unitinf_t*) { return camp::refused; }
void io_t::notice(const std::string&, std::int32_t) {}
void io_t::log_after_presentation(const std::string&) {}
camp::result_id io_t::open_manual(const input_t&, std::int32_t) { return camp::refused; }

camp::stat_block_t io_t::get_passive_bonuses(const camp::stat_block_t& base)
{
    const shared_derived_map_t derived = player_passives();
    return passive_bonuses(base, derived.get(), &party_record().passives, nullptr);
}

bool io_t::has_passive107() { return true; }

void append_level_skill_entries(std::vector<camp::skill_entry_t>& entries, std::int32_t level)
{
    std::vector<info::passive_pick_t> picks;
    info::select_passive_rows(kind_level_skills, level, true, picks);
    for (const info::passive_pick_t& pick : picks)
        entries.push_back({info::find_skillinf_by_key(pick.row->target_id), pick.value, std::uint8_t(pick.flag)});
}

int make_equip_callback(io_t& io, std::int32_t index)
{
    item_t* slot = inventory_slot(index);
    if (!slot)
        return 0;
    return item_list_t::change(item_list_id::inventory)
        .equip(*slot, io.current_member(), io.in_dungeon(), [&io] { return io.has_passive107(); });
}

} // namespace orvane::data
