#include "battle/logic/resolver/resolver.h"

#include "battle/act/action/action.h"
#include "battle/logic/actions/action.h"
#include "battle/logic/actions/follow_up_makers.h"
#include "battle/logic/actions/passive_triggers.h"
#include "battle/logic/actions/skill_rows.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/conditions/condition_tick.h"
#include "battle/logic/effects/units/replacement_reactions.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/resolver/resolution.h"
#include "battle/logic/resolver/resolver_alarm.h"
#include "battle/logic/resolver/resolver_announcement.h"
#include "battle/logic/resolver/resolver_closing.h"
#include "battle/logic/resolver/resolver_costs.h"
#include "battle/logic/resolver/resolver_counter_skills.h"
#include "battle/logic/resolver/resolver_defeats.h"
#include "battle/logic/resolver/resolver_seams.h"
#include "battle/logic/resolver/resolver_support.h"
#include "battle/logic/resolver/resolver_sweep.h"
#include "battle/logic/resolver/resolver_targets.h"
#include "battle/logic/resolver/resolver_throw.h"
#include "battle/logic/steps/floor_object_tests.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/grid_directions.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "foundation/log/log.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <set>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t own_presentation_id = 0x23FFFFFF;

// A unit other than the player that acts in the player's place (unit flag bit 4) warps one cell
// ahead in its facing before its action.
std::shared_ptr<warp_command_t> warp_ahead_of(const unit::unit_t& user)
{
    if ((user.side_flags & unit::side_player) || !(user.side_flags & unit::side_plain))
        return nullptr;
    const stratum::cell_pos step = stratum::direction_vector(user.dir);
    auto warp = std::make_shared<warp_command_t>();
    warp->cell = {std::int32_t(std::uint32_t(user.area.x0) + std::uint32_t(step.x)),
                  std::int32_t(std::uint32_t(user.area.y0) + std::uint32_t(step.y))};
    return warp;
}

namespace remark_text {
constexpr std::int32_t first = 260;
constexpr std::int32_t second = 261;
constexpr std::int32_t changed_kind = 327;
constexpr std::int32_t thrown_past = 241;
} // namespace remark_text
constexpr std::int32_t changed_by_skill_text = 317;

bool box_on_floor(const stratum::cell_box& box)
{
    return box.x0 >= 0 && box.y0 >= 0 && std::int64_t(box.x1) <= std::int64_t(stratum::grid_width) &&
           std::int64_t(box.y1) <= std::int64_t(stratum::grid_height) && box.x0 < box.x1 && box.y0 < box.y1;
}

// Whether a command made for an item finds nothing in its slot.
bool item_slot_empty(const turn_command_t& command)
{
    if (!uses_item(command) || command.item_copy)
        return false;
    const std::shared_ptr<data::item_t> item = command.item.lock();
    return !item || item->id == 0;
}

// The reason the resolution cannot start, or null.
const char* bad_input(const unit::unit_t& user, const turn_command_t& command,
                      const std::vector<std::shared_ptr<unit::unit_t>>* preset)
{
    if (!command.skill_row)
        return "the command names no skill row";
    if (!user.system || !user.system->units.contains(std::uint32_t(user.unit_id)))
        return "the acting unit is no longer on the floor";
    const auto off_floor = [](const auto& unit) { return !unit || !box_on_floor(unit->area); };
    if (preset && std::ranges::any_of(*preset, off_floor))
        return "a preset target stands off the floor";
    if (item_slot_empty(command))
        return "the item slot of the command is empty";
    return nullptr;
}

float squared_distance_to(const stratum::cell_box& box, stratum::grid_point centre)
{
    const stratum::grid_point first = stratum::cell_center(stratum::cell_box::single({box.x0, box.y0}));
    const float dx = first.x - centre.x;
    const float dy = first.y - centre.y;
    return dx * dx + dy * dy;
}

// The keys of the user's passives of the kind whose value is the row's id.
std::set<std::int32_t> passive_keys_for(const unit::unit_t& user, std::int32_t kind, std::int32_t row_id)
{
    std::set<std::int32_t> keys;
    for (const auto& [entry, count] : user.collect_passives(kind))
        if (entry->ivalue[0] == row_id)
            keys.insert(entry->param);
    return keys;
}

// A target list is used in mode 0 when the user has a passive of the kind, in mode 1 always.
bool list_in_use(const unit::unit_t& user, std::int32_t kind, std::int32_t mode)
{
    return mode == 1 || (mode == 0 && user.has_passive_kind(kind));
}

class action_resolver_t {
public:
    action_resolver_t(order_list_t& orders, std::shared_ptr<act::action_t>& order_out, unit::unit_t& user,
                      turn_command_t& command)
        : orders_(orders), order_out_(order_out), user_(user), command_(command)
    {
    }

    std::int32_t resolve(bool show, const action_flags_t* random_flags, std::int32_t targeting_mode,
                         std::int32_t user_view_mode, std::int32_t* io_result, const std::uint8_t* option_bits,
                         follow_up_holder_t* follow_up_sink,
                         const std::vector<std::shared_ptr<unit::unit_t>>* preset_targets,
                         const std::shared_ptr<ai_context_t>* ai_context, std::int32_t list_a_mode,
                         std::int32_t list_b_mode);

private:
    void prepare(bool& show, const action_flags_t* random_flags, std::int32_t targeting_mode);
    void make_order(bool show, std::int32_t user_view_mode, std::uint8_t options);
    void choose_targets(const std::vector<std::shared_ptr<unit::unit_t>>* preset, bool ai_action);
    void run_effects(std::int32_t list_a_mode, std::int32_t list_b_mode, std::int32_t* io_result);
    bool excluded(const unit_state_t& target) const;
    void log_remarks(const unit_state_t& target);
    void after_target(act::subject_t& subject, unit_state_t& target, bool matched);
    void react(act::subject_t& subject, unit_state_t& target);
    bool raise_support_events(unit_state_t& target);
    void follow_up(act::subject_t& subject, unit_state_t& target);
    void report_after_pass();
    void show_condition_changes(unit_state_t& state);
    bool costs_due(std::uint8_t options) const;
    void hand_over_suborders(std::int32_t* io_result);
    void close(std::uint8_t options, follow_up_holder_t* follow_up_sink);
    void close_throw();
    void sweep();

    order_list_t& orders_;
    std::shared_ptr<act::action_t>& order_out_;
    unit::unit_t& user_;
    turn_command_t& command_;

    std::shared_ptr<unit::unit_t> user_ref_;
    const info::skillinf_t* basic_ = nullptr;
    const info::skillinf_t* row_ = nullptr;
    const info::skillinf_t* presentation_row_ = nullptr;
    std::shared_ptr<unit::object_t> target_object_;
    action_flags_t flags_;
    bool free_targeting_ = false;
    bool user_on_shelter_ = false;
    std::int32_t result_ = resolve_result::done;
    announcement_t announcement_;
    std::shared_ptr<act::action_t> order_;
    target_entry_t target_;
    std::unique_ptr<unit_state_t> user_state_;
    unit_states_t targets_;
    identified_items_t identified_items_;
    std::vector<const info::skillinf_t*> rows_;
    action_list_t actions_;
    std::set<std::int32_t> list_a_;
    std::set<std::int32_t> list_b_;
    bool list_a_used_ = false;
    bool list_b_used_ = false;
    const ai_context_t* ai_context_ = nullptr;
    std::unique_ptr<defeat_reporter_t> defeats_;
    std::shared_ptr<unit::unit_t> responsible_; // the first target met after the user fell
    std::int32_t hit_state_ = 1;                // 2 once a target reached the actions
    stratum::cell_box start_box_;               // the user's box before the action
    assist_cache_t assist_cache_;
};

void action_resolver_t::prepare(bool& show, const action_flags_t* random_flags, std::int32_t targeting_mode)
{
    user_ref_ = std::static_pointer_cast<unit::unit_t>(user_.shared_from_this());
    start_box_ = user_.area;
    free_targeting_ = targeting_mode == 1;
    basic_ = command_.skill_row;
    row_ = command_.override_row ? command_.override_row : basic_;
    presentation_row_ = command_.second_row ? command_.second_row : row_;
    target_object_ = command_.target_object.lock();
    flags_ = random_flags ? *random_flags : random_action_flags(user_, command_);
    if (flags_.second) {
        const auto drawn = std::int32_t(
            uniform_below(data::change_dungeon_record().stream(data::stream_t::direction), 7));
        user_.dir = drawn == user_.dir ? 7 : drawn;
        show = true;
        free_targeting_ = true;
        target_object_.reset();
    }
}

void action_resolver_t::make_order(bool show, std::int32_t user_view_mode, std::uint8_t options)
{
    order_ = make_action_order(act::user_t(user_, show, user_view_mode == 1), *row_, command_.second_row, options,
                               warp_ahead_of(user_));
    order_out_ = order_;
    // Every skill use lets its targets cry out; the rows' own quiet flags keep theirs silent.
    order_->flag_word |= act::action_t::voice_switch;
    order_->presentation_id =
        presentation_row_->effect_id == own_presentation_id ? presentation_row_->id : presentation_row_->effect_id;
    const std::int32_t presentation_key = presentation_row_->id;
    user_.any_passive(passive::presentation_override, [&](const info::passiveinf_t& entry) {
        if (entry.param != presentation_key)
            return false;
        order_->presentation_id = entry.ivalue[0];
        return true;
    });
}

void action_resolver_t::choose_targets(const std::vector<std::shared_ptr<unit::unit_t>>* preset, bool ai_action)
{
    target_request_t request{basic_, row_, free_targeting_, ai_action, flags_, preset};
    std::vector<target_entry_t> entries = compute_target_set(user_, request);
    free_targeting_ = request.free_targeting;
    if (preset)
        order_->preset = 1;
    target_ = choose_target_area(std::move(entries), user_, target_object_);
    if (basic_->effect_kind == resolver_kind::throw_row)
        narrow_thrown_targets(target_, user_, user_on_shelter_);
    order_->target_box = act::area_of(target_.box);
    order_->target_cells = {target_.cells.begin(), target_.cells.end()};
    if (announcement_.silent &&
        std::ranges::any_of(target_.units, [](const auto& unit) { return unit && is_valid_target_unit(unit.get()); }))
        announce_silent_skill(*order_, user_);
}

bool action_resolver_t::excluded(const unit_state_t& target) const
{
    if (command_.no_effect() && !command_.keeps_effect())
        return true;
    if (user_on_shelter_ && target.unit->area != user_.area)
        return true;
    const unit::unit_t& unit = *target.unit;
    if (list_a_used_ &&
        std::ranges::any_of(list_a_, [&](std::int32_t id) { return !unit.has_passive_id(id); }))
        return true;
    return list_b_used_ && !list_b_.empty() &&
           std::ranges::none_of(list_b_, [&](std::int32_t id) { return unit.has_passive_id(id); });
}

void action_resolver_t::log_remarks(const unit_state_t& target)
{
    const std::int32_t id = (target.remarks & 0x01)   ? remark_text::first
                            : (target.remarks & 0x02) ? remark_text::second
                            : target.change_record.kind != 0 ? remark_text::changed_kind
                                                             : 0;
    if (id == 0)
        return;
    text_message_t message = get_bt_text_plain(id);
    if (id == remark_text::changed_kind)
        unit_kind_tag(message, target.change_record.kind);
    else
        unit::fill_name_tag(message, unit::unit_name_tag(*target.unit));
    push_show_log<3>(*order_, narrow_text(message));
}

void action_resolver_t::after_target(act::subject_t& subject, unit_state_t& target, bool matched)
{
    run_replacement_reactions(*order_, subject, target);
    if (command_.no_effect() && !command_.keeps_effect())
        subject.untouched = true;
    if (user_state_->step_mark)
        result_ = resolve_result::step_requested;
    if (basic_->effect_kind == resolver_kind::throw_row && row_->flag(82, 1) && subject.hit_level < 2) {
        text_message_t message = get_bt_text_plain(remark_text::thrown_past);
        unit::fill_name_tag(message, unit::unit_name_tag(*target.unit));
        id_tag(message, std::uint32_t(row_->id));
        if (!message.text.empty())
            push_show_log<4>(*order_, narrow_text(message));
    }
    if (matched && row_->flag(83, 2))
        if (auto* player = dynamic_cast<unit::player_unit_t*>(&user_))
            player->hit_units.insert(target.unit->unit_id);
    if (command_.no_effect() && !target.guard_tested && !actions_.empty() &&
        std::ranges::all_of(actions_, [](const auto& action) { return action->row->flag(84, 2); })) {
        order_->result_level = 1;
        subject.hit_level = 1;
        subject.untouched = true;
    }
    react(subject, target);
    follow_up(subject, target);
}

void action_resolver_t::show_condition_changes(unit_state_t& state)
{
    if (!state.condition_changed)
        return;
    state.condition_changed = false;
    emit_condition_changes(*order_, *state.unit, 0);
}

// The target's own follow-ups: its condition display, the kind an effect changed it into, and
// its defeat or its removal from the field.
void action_resolver_t::follow_up(act::subject_t& subject, unit_state_t& target)
{
    show_condition_changes(target);
    show_condition_changes(*user_state_);
    const unit_state_t::change_record_t& change = target.change_record;
    if (change.kind != 0) {
        subject.changed_kind = change.kind;
        subject.changed_value = change.value;
        if (change.skill != 0) {
            text_message_t message = get_bt_text_plain(changed_by_skill_text);
            skill_tag(message, change.skill);
            push_show_log<1>(*order_, narrow_text(message));
        }
        if (subject.direction == stratum::no_direction)
            face_actor(subject, target, *user_state_);
    }
    if (order_->user.doa != 0 && !responsible_)
        responsible_ = target.unit;
    const bool reported =
        defeats_->report(subject, user_, target.unit, command_.no_effect(), target.killer != nullptr);
    if (!reported && subject.removal_mode > 0)
        defeats_->remove(target.unit, user_, subject.removal_mode);
}

// After the after pass: every target's defeat once more with the units pushed along its pile-up,
// then the user's own, reported against the unit responsible for it.
void action_resolver_t::report_after_pass()
{
    for (const auto& target : targets_)
        if (act::subject_t* subject = last_subject_for_unit(*order_, *target->unit)) {
            defeats_->report(*subject, user_, target->unit, command_.no_effect(), target->killer != nullptr);
            defeats_->report_pile_up(*subject, user_, command_.no_effect());
        }
    show_condition_changes(*user_state_);
    unit::unit_t& by = responsible_ ? *responsible_ : user_;
    const std::shared_ptr<unit::unit_t>& killer = user_state_->killer;
    if (defeats_->report(order_->user, by, user_ref_, command_.no_effect(), killer != nullptr) &&
        order_->user.dead_reason == defeat_code::by_unit && last_subject_for_unit(*order_, *killer))
        order_->extra_views.emplace(killer->unit_id, act::unit_t(*killer));
    const auto& leader_loss = defeat_outcomes().emit_dead_to_hide_like_so;
    if ((defeats_->hiding_marked() || basic_->flag(0x57, 7)) && leader_loss)
        leader_loss(*order_, user_, [this](act::action_t&, act::unit_t& record, std::int32_t, std::int32_t,
                                           unit::unit_t* acting, const std::shared_ptr<unit::unit_t>& dying,
                                           bool special, const std::shared_ptr<unit::unit_t>& killer) {
            return defeats_->report(record, acting ? *acting : user_, dying, special, killer != nullptr);
        });
}

// The support events of a player target hurt into a pinch (148, else 151) or given a bad
// condition (149); true when one found a passive to answer it.
bool action_resolver_t::raise_support_events(unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    const hit_support_passive_t request{.second_queue = command_.alternate()};
    if (unit.is_in_pinch() && !target.pinch &&
        (has_hit_support_passive_for(unit, passive::skilled_pinch, request) ||
         has_hit_support_passive_for(unit, passive::skilled_damage, request)))
        return true;
    return target.bad && has_hit_support_passive_for(unit, passive::skilled_bad, request);
}

// The target's own answers to the action: a counter request (kind 90), the support events of
// the player, a strong foe's counter skills (kind 140), then the alarm of a row that raises one.
void action_resolver_t::react(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    const bool counters_permitted = !command_.counter_source() && !command_.no_effect() && !command_.alternate();
    const auto enemy_side = [](const unit::unit_t& u) { return (u.side_flags & unit::side_party_bits) == 0; };
    const bool opposed = enemy_side(user_) != enemy_side(unit);
    const bool in_place = subject.first_area == act::area_of(unit.area);
    if (counters_permitted && opposed && in_place && unit.has_passive_kind(passive::counter_request)) {
        const double chance = passive_value(unit, passive::counter_request);
        if (chance >= 1.0 || random_chance(data::change_dungeon_record().stream(data::stream_t::chance), chance)) {
            user_.system->follow_up_queues[0].push_back(make_follow_up(target.unit, user_ref_));
            return;
        }
    }
    if ((unit.side_flags & unit::side_player) && raise_support_events(target))
        return;
    if (counters_permitted && opposed && in_place && (unit.side_flags & unit::side_strong_foe) &&
        target.damage_taken > 0.0 && unit.has_passive_kind(passive::counter_skills) &&
        queue_counter_skill(target.unit, user_ref_))
        return;
    if (counters_permitted && basic_->flag(84, 1))
        raise_alarm(user_, unit, assist_cache_);
}

void action_resolver_t::run_effects(std::int32_t list_a_mode, std::int32_t list_b_mode, std::int32_t* io_result)
{
    const stratum::grid_point centre = user_.center();
    std::vector<std::shared_ptr<unit::unit_t>> units;
    for (const auto& unit : target_.units)
        if (unit)
            units.push_back(unit);
    std::stable_sort(units.begin(), units.end(), [&](const auto& a, const auto& b) {
        return squared_distance_to(a->area, centre) < squared_distance_to(b->area, centre);
    });
    if (row_->flag(83, 4))
        std::reverse(units.begin(), units.end());
    for (const auto& unit : units)
        targets_.push_back(std::make_unique<unit_state_t>(unit));
    user_state_ = std::make_unique<unit_state_t>(user_ref_);

    list_a_used_ = list_in_use(user_, passive::target_rule_a, list_a_mode);
    list_b_used_ = list_in_use(user_, passive::target_rule_b, list_b_mode);
    if (list_a_used_)
        list_a_ = passive_keys_for(user_, passive::target_rule_a, row_->id);
    if (list_b_used_)
        list_b_ = passive_keys_for(user_, passive::target_rule_b, row_->id);

    defeats_ = std::make_unique<defeat_reporter_t>(*order_, *basic_, ai_context_);
    rows_ = collect_skill_rows(*row_);
    resolution_t resolution{order_.get(), user_state_.get(), &identified_items_, &command_, rows_, &targets_, {}};
    resolution.hooks.excluded = [this](const unit_state_t& target) { return excluded(target); };
    resolution.hooks.before_execute = [this](act::subject_t&, unit_state_t& target) { log_remarks(target); };
    resolution.hooks.after_target = [this](act::subject_t& subject, unit_state_t& target, bool matched) {
        after_target(subject, target, matched);
    };
    actions_ = make_actions(resolution);
    const auto first_attack = std::ranges::find_if(actions_, [](const auto& action) {
        return action->row->effect_kind == resolver_kind::attack && (action->row->param_byte(1) & 0x10);
    });
    if (first_attack != actions_.end())
        std::stable_partition(targets_.begin(), targets_.end(), [](const auto& target) {
            return (target->unit->side_flags & unit::side_companion) != 0;
        });
    hit_state_ = run_actions(resolution, actions_);
    report_after_pass();
    hand_over_suborders(io_result);
}

// A ranged action of the player touches the radar along its way: the target cells and, for an
// attack row that asks for it (byte 34 bit 6) aimed further than the next cell, the cells swept
// on the way; the hidden traps in those cells are ignited. A throw sweeps only when it hit.
void action_resolver_t::sweep()
{
    if (!(user_.side_flags & unit::side_player) || !row_->flag(86, 4) || order_->target_cells.empty())
        return;
    if (basic_->effect_kind == resolver_kind::throw_row && floor_item_of(*user_.system, command_) &&
        (order_->subjects.empty() || hit_state_ != 2))
        return;
    std::vector<stratum::grid_no> swept(order_->target_cells.begin(), order_->target_cells.end());
    if (stratum::corner_step_distance(user_.area, target_.box) > 1 && row_->effect_kind == resolver_kind::attack &&
        (row_->param_byte(2) & 0x40)) {
        const bool one_cell = user_.race && user_.race->size == 1;
        const std::vector<stratum::grid_no> path = sweep_path_cells(user_.area, one_cell, target_.box, target_.cells);
        swept.insert(swept.end(), path.begin(), path.end());
        std::ranges::sort(swept);
        swept.erase(std::unique(swept.begin(), swept.end()), swept.end());
    }
    user_.system->lowers.any_in_cells(swept, ignition_visitor(*order_));
    push_touch_ladar(*order_, std::move(swept));
}

// A thrown item still on the floor is announced (when the action was) and lands.
void action_resolver_t::close_throw()
{
    if (basic_->effect_kind != resolver_kind::throw_row)
        return;
    const std::shared_ptr<unit::litem_t> item = floor_item_of(*user_.system, command_);
    if (!item)
        return;
    if (announcement_.throw_pending)
        announce_throw(*order_, user_, *item, announcement_.throw_text);
    land_thrown_item(*order_, user_, *basic_, item, {start_box_, target_.box, hit_state_ == 2});
}

// The costs are due when something was hit or the row does not ask for a hit (byte 86 bit 6);
// announcing with bit 2 waives them.
bool action_resolver_t::costs_due(std::uint8_t options) const
{
    const bool due = order_->result_level >= 2 || !row_->flag(86, 6);
    const bool waived = (options & resolve_option::announce) && (options & resolve_option::no_costs);
    return due && !waived;
}

// The command's own callback sees the finished suborders; an item's user is asked for the
// equipment check when the caller wants its answer.
void action_resolver_t::hand_over_suborders(std::int32_t* io_result)
{
    if (command_.completion)
        command_.completion(order_->suborders);
    if (io_result && resolver_seams().item_use_hook)
        *io_result = resolver_seams().item_use_hook(*order_, command_, *user_state_, targets_);
}

// The closing of a performed action: the radar, the used item, the costs, the capture record,
// the order joining the list, what the units remember and see, and the last actor.
void action_resolver_t::close(std::uint8_t options, follow_up_holder_t* follow_up_sink)
{
    sweep();
    report_known_items(*user_.system, *order_, command_, identified_items_,
                       (free_targeting_ && basic_->effect_kind != resolver_kind::throw_row) ||
                           !order_->subjects.empty());
    close_throw();
    const bool pays = costs_due(options);
    if (pays && (user_.side_flags & unit::side_companion) && !(user_.side_flags & unit::side_player))
        pay_companion_costs(*order_, user_, *basic_);
    record_user_position(user_, *basic_);
    if (pays && (user_.side_flags & unit::side_player)) {
        pay_player_costs(*order_, user_, *basic_);
        consume_used_item(*order_, command_, user_, *basic_);
    }
    if (rd_u8(row_, 76) & 0x02)
        for (act::subject_t& subject : order_->subjects)
            if (subject.hit_level < 2)
                subject.untouched = true;
    if (ai_context_)
        remember_ai_target(user_, *ai_context_);
    orders_.push_back(order_);
    if (follow_up_sink && user_state_ && user_state_->follow_up)
        *follow_up_sink = std::move(user_state_->follow_up);
    refresh_visibility(orders_, user_, {start_box_.x0, start_box_.y0});

    if (dynamic_cast<unit::npc_unit_t*>(&user_) && user_.ai().known_ids_on)
        user_.ai().known_ids.insert(basic_->id);

    const bool leaves_mark = !basic_->flag(83, 2) && (((user_.side_flags & unit::side_player) && basic_->flag(84, 5)) ||
                                                      (user_.side_flags & unit::side_plain));
    if (!command_.no_effect() && leaves_mark)
        user_.system->skill_user = user_ref_;
    else
        user_.system->skill_user.reset();
}

std::int32_t action_resolver_t::resolve(bool show, const action_flags_t* random_flags, std::int32_t targeting_mode,
                                        std::int32_t user_view_mode, std::int32_t* io_result,
                                        const std::uint8_t* option_bits,
                                        follow_up_holder_t* follow_up_sink,
                                        const std::vector<std::shared_ptr<unit::unit_t>>* preset_targets,
                                        const std::shared_ptr<ai_context_t>* ai_context, std::int32_t list_a_mode,
                                        std::int32_t list_b_mode)
{
    if (const char* reason = bad_input(user_, command_, preset_targets)) {
        log_printf("battle\\btLogic: error: unit %d cannot act: %s; nothing happens", user_.unit_id, reason);
        return resolve_result::nothing;
    }
    const std::uint8_t options = option_bits ? *option_bits : 0;
    prepare(show, random_flags, targeting_mode);
    make_order(show, user_view_mode, options);
    user_on_shelter_ = box_on_shelter(*user_.system, stratum::cell_box::single({user_.area.x0, user_.area.y0}));

    if ((options & resolve_option::announce) && command_.announcement_text != -1)
        announcement_ = announce_action(*order_, user_, command_, *row_);

    const bool ai_action = ai_context && *ai_context;
    ai_context_ = ai_action ? ai_context->get() : nullptr;
    choose_targets(preset_targets, ai_action);
    if (!target_.units.empty() || free_targeting_)
        run_effects(list_a_mode, list_b_mode, io_result);

    const bool performed = free_targeting_ || !order_->subjects.empty();
    if (!performed)
        return resolve_result::nothing;
    close(options, follow_up_sink);
    return result_;
}

} // namespace

std::int32_t resolve_action(order_list_t& orders, std::shared_ptr<act::action_t>& order_out, unit::unit_t& user,
                            bool show, turn_command_t& command, const action_flags_t* random_flags,
                            std::int32_t targeting_mode, std::int32_t user_view_mode, std::int32_t* io_result,
                            const std::uint8_t* option_bits, follow_up_holder_t* follow_up_sink,
                            const std::vector<std::shared_ptr<unit::unit_t>>* preset_targets,
                            const std::shared_ptr<ai_context_t>* ai_context, std::int32_t list_a_mode,
                            std::int32_t list_b_mode)
{
    action_resolver_t resolver(orders, order_out, user, command);
    return resolver.resolve(show, random_flags, targeting_mode, user_view_mode, io_result, option_bits, follow_up_sink,
                            preset_targets, ai_context, list_a_mode, list_b_mode);
}

} // namespace orvane::battle::logic
