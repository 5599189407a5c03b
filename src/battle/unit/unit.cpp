#include "battle/unit/unit.h"

#include "battle/logic/commands/controller_records.h"
#include "battle/logic/commands/controllers.h"
#include "battle/system/world/system.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/player_unit.h"
#include "data/record/record_codec.h"
#include "data/tables/config_documents.h"

#include <algorithm>

namespace orvane::battle::unit {

namespace {

// While a unit holds passives of this kind, its controller keeps its mark.
constexpr std::int32_t controller_mark_kind = 28;
// While a unit holds passives of this kind, its player controller keeps the extra-action mark.
constexpr std::int32_t extra_action_kind = 27;
// A condition that halves the countdown of the others.
constexpr std::int32_t slowing_condition = 0x24000009;
// Rows of this kind speed up the countdown of the condition they aim at.
constexpr std::int32_t condition_rate_kind = 56;

} // namespace

unit_ref_t::unit_ref_t(unit_t& unit)
    : unit_id(unit.unit_id), target(std::static_pointer_cast<unit_t>(unit.weak_from_this().lock()))
{
}

unit_t::unit_t(const object_init_t& init)
    : object_t(init), has_area_t(area.x0, area.y0), has_seeds_t(init.seed_lo, init.seed_hi), size(init.race->size),
      area(stratum::cell_box{init.x, init.z, init.x + size, init.z + size}), dir(init.dir), side_flags(init.side_flags),
      log_controller(init.log), ai_controller(init.ai), pc_controller(init.pc), general(init.general)
{
    kind_ = object_kind::unit;
    hug.owned = init.hug;
    hug.held_in = init.held_in;
}

unit_t::~unit_t() = default;

void unit_t::save(ovd::value_writer_t& writer) const
{
    object_t::save(writer);
    writer.put_key("x");
    writer.put_int32(area.x0);
    writer.put_key("z");
    writer.put_int32(area.y0);
    writer.put_key("r");
    writer.put_int32(dir);
    writer.put_key("seeds");
    data::codec::put(writer, seeds);
    writer.put_key("type");
    writer.put_uint32(side_flags);
    if (pc_controller) {
        writer.put_key("pc");
        logic::write_pc(*pc_controller, writer);
    }
    if (ai_controller) {
        writer.put_key("ai");
        logic::write_ai(*ai_controller, writer);
    }
    writer.put_key("general");
    data::codec::put(writer, std::array<std::int32_t, 1>{general});
    if (const hug_t* held = hug.owned.get()) {
        writer.put_key("hug2");
        data::codec::put(writer, std::array<std::int32_t, 9>{held->held.unit_id, held->holder.unit_id, held->dir,
                                                             held->holder_now_x, held->holder_now_z,
                                                             held->holder_start_x, held->holder_start_z,
                                                             held->held_start_x, held->held_start_z});
    }
}

void unit_t::relink(const serial_map_t& serials)
{
    relink_hug(serials);
}

stratum::cell_box unit_t::anchor_area()
{
    while (!anchors.empty()) {
        if (const std::shared_ptr<const has_lt_t> anchor = anchors.back().lock())
            return {anchor->left, anchor->top, anchor->left + (area.x1 - area.x0), anchor->top + (area.y1 - area.y0)};
        anchors.pop_back();
    }
    return area;
}

bool unit_t::relink_hug(const serial_map_t& serials)
{
    if (!hug.owned || !hug.held_in.expired())
        return false;
    for (unit_ref_t* ref : {&hug.owned->holder, &hug.owned->held})
        if (const auto mapped = serials.find(ref->unit_id); mapped != serials.end())
            ref->unit_id = mapped->second;
    if (hug.owned->holder.unit_id == unit_id && system) {
        const auto found = system->units.find(std::uint32_t(hug.owned->held.unit_id));
        if (found != system->units.end())
            if (const auto held = std::dynamic_pointer_cast<unit_t>(found->second)) {
                renew_hug(*held, *this);
                return true;
            }
    }
    hug.release();
    return false;
}

bool unit_t::accepts_event(std::int32_t kind) const
{
    if (kind == 16 || kind == 17)
        return true;
    if (get_hp() < 1.0)
        return false;
    return kind == 22 || !has_passive_id(silenced_passive_id);
}

std::int32_t unit_t::variant_id() const
{
    return race->variant_id();
}

std::int32_t unit_t::current_variant_id() const
{
    return variant_id();
}

double unit_t::clamp_to_hp(double amount) const
{
    const double hp = get_hp();
    return hp >= 1.0 ? std::min(amount, hp) : 0.0;
}

double unit_t::effective_hp() const
{
    const double hp = get_hp();
    return hp >= 1.0 ? std::min(hp, get_max_hp()) : 0.0;
}

double unit_t::get_max_hp() const
{
    const stat_values_t& base = base_params();
    stat_values_t sum;
    passive_bonuses(sum, base);
    sum = data::plus(base, sum);
    add_equipment_bonus(sum, base);
    return std::max(1.0, sum[0]);
}

double unit_t::natural_max_hp() const
{
    return get_max_hp();
}

bool unit_t::is_in_pinch() const
{
    if (get_hp() < 1.0)
        return true;
    const double maximum = std::max(1.0, get_max_hp());
    return data::config_real(26, 0.2) >= clamp_to_hp(maximum) / maximum;
}

range_request_t unit_t::basic_attack() const
{
    std::int32_t attack_id = 0;
    return basic_attack_request(attack_id);
}

bool unit_t::has_equipped_range() const
{
    return false;
}

std::unique_ptr<advance_conditions_result_t> unit_t::advance_conditions()
{
    auto result = std::make_unique<advance_conditions_result_t>();
    tick_conditions(*result);
    return result;
}

void unit_t::tick_conditions(advance_conditions_result_t& result)
{
    if (!stored_passives().empty()) {
        const bool slowed = has_passive_id(slowing_condition);
        data::passive_result_t counted =
            data::count_down_conditions(stored_passives_mut(), collect_passives(condition_rate_kind), slowed);
        result.changed = counted.changed;
        result.ended_ids = std::move(counted.previous);
    }
    logic::log_t& steering = controller();
    const std::int32_t slowed_state = state_of_kind28();
    steering.slow_phase = slowed_state == 0 || steering.slow_phase != 0 ? 0 : slowed_state;
}

void unit_t::passive_bonuses(stat_values_t& out, const stat_values_t& base) const
{
    const data::shared_derived_map_t derived = derived_passives();
    out = data::passive_bonuses(base, derived.get(), &stored_passives(), append_conditions().get());
}

void unit_t::parameters(stat_values_t& out) const
{
    equipment_bonus(out, base_params());
}

std::vector<stratum::cell_pos> unit_t::route_points() const
{
    return {};
}

bool unit_t::set_race(const info::unitinf_t& row, bool /*flag*/)
{
    if (race == &row)
        return false;
    race = &row;
    reset_caches();
    return true;
}

bool unit_t::mark_race_changed(std::uint32_t side_bit, bool on)
{
    if (on == bool(side_flags & side_bit))
        return false;
    side_flags ^= side_bit;
    reset_caches();
    return true;
}

bool unit_t::is_inert() const
{
    return race->is_inert();
}

bool unit_t::has_inert_passive() const
{
    return false;
}

bool unit_t::cannot_act() const
{
    return is_inert();
}

bool unit_t::is_durable_inert() const
{
    return race->is_inert() && !base_race->one_hp();
}

bool unit_t::is_hidden() const
{
    return false;
}

bool unit_t::is_inert_by_passive() const
{
    return false;
}

std::int32_t unit_t::check_controller_mark()
{
    logic::log_t& steering = controller();
    // Only a mark that is set needs the passives asked.
    if (steering.mark != 0 && !has_passive_kind(controller_mark_kind))
        steering.mark = 0;
    return steering.mark;
}

void unit_t::reset_caches()
{
    append_conditions_cache.reset();
    basic_skill_cache.reset();
    for (skill_list_slot_t& slot : skill_lists)
        slot.list.reset();
}

std::int32_t unit_t::passive_level() const
{
    return best_level();
}

std::int32_t unit_t::passive_rank() const
{
    return 0;
}

bool unit_t::check_pc_mark()
{
    logic::pc_t& player = pc();
    if (player.alternate_turn && !has_passive_kind(extra_action_kind))
        player.alternate_turn = false;
    return player.alternate_turn;
}

logic::log_t& unit_t::controller()
{
    if (is_npc())
        return ai();
    if (kind() == object_kind::player)
        return pc();
    if (!log_controller)
        log_controller = std::make_shared<logic::log_t>();
    return *log_controller;
}

logic::ai_t& unit_t::ai()
{
    if (!ai_controller) {
        // A companion's capture marks start one behind the capture record.
        const auto [mark_1, mark_2] = side_flags & side_companion ? logic::capture_stamps() : std::pair{1, 1};
        ai_controller = std::make_shared<logic::ai_t>(seeds, mark_1 - 1, mark_2 - 1);
    }
    return *ai_controller;
}

logic::pc_t& unit_t::pc()
{
    if (!pc_controller)
        pc_controller = std::make_shared<logic::pc_t>();
    return *pc_controller;
}

const stat_values_t& unit_t::base_params() const
{
    const std::int32_t at = level();
    if (!base_params_cache.valid || base_params_cache.level != at || base_params_cache.side_flags != side_flags) {
        base_params_cache.values = data::stat_block_at_level(*base_race, at);
        base_params_cache.level = at;
        base_params_cache.side_flags = side_flags;
        base_params_cache.valid = true;
    }
    return base_params_cache.values;
}

} // namespace orvane::battle::unit
