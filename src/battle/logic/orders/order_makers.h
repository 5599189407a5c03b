#pragma once
// The one way the rules make whole orders for the turn's order list. Every order made here is
// a toppable order whose header takes one of three forms:
// - subject form: the one unit concerned, in the second container (a side chain);
// - pair form: no subject, the acting unit's and the other unit's ids, in the main container;
// - plain form: a unit or none, in the main container.
// A maker with an optional other unit takes the pair form when it is given. A unit that no
// longer exists is passed as null and gives the empty header (no unit).
#include "battle/act/action/action.h"
#include "battle/act/suborders/discard_orders.h"
#include "battle/act/orders/life_orders.h"
#include "battle/act/playback/log.h"
#include "battle/act/suborders/status_suborders.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/act/orders/value_orders.h"
#include "battle/act/orders/vital_orders.h"
#include "battle/act/orders/pick_up_orders.h"
#include "battle/act/orders/scope_orders.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

using order_list_t = std::vector<std::shared_ptr<act::order_t>>;

// The subject form for `unit`, or the pair form of `unit` and `other` when `other` is given.
void set_header(act::toppable_t& order, const unit::unit_t* unit, const unit::unit_t* other);

// A battle-log line under the current log sequence, the message shared.
std::shared_ptr<act::log_t> push_log(const unit::unit_t* unit, const unit::unit_t* other, const string_t& message);
// The same line after `wait` seconds.
std::shared_ptr<act::log_t> push_log_after(const unit::unit_t* unit, const unit::unit_t* other,
                                           const string_t& message, double wait);

// Records a valet's turn change: {unit id, 0, first, second}.
std::shared_ptr<act::change_valet_turn_t> make_change_valet_turn(const unit::unit_t* unit, const unit::unit_t* other,
                                                                 std::int32_t unit_id, std::int32_t first,
                                                                 std::int32_t second);

// What a level change shows; the unit's id, box and party bits are read from the unit.
struct level_change_t {
    std::int32_t level = 0;
    double hp = 0.0;
    double max_hp = 0.0;
    std::int32_t levels_gained = 0;
    std::int32_t pinch = 0;
    bool with_sound = false; // the first report of the level
};
std::shared_ptr<act::change_lv_t> make_change_lv(const unit::unit_t* acting, const unit::unit_t* other,
                                                 const unit::unit_t& changed, const level_change_t& change);

// Singly presentation row `row_id` on the unit's box.
std::shared_ptr<act::singly_od> make_singly(const unit::unit_t* unit, const unit::unit_t* other, std::int32_t row_id);
// The same in the subject form, after `wait` seconds.
std::unique_ptr<act::singly_od> make_singly_od(const unit::unit_t* unit, std::int32_t row_id, double wait);

std::unique_ptr<act::del_unit_actor_t> make_del_unit_actor(const unit::unit_t* unit, double delay);

// A floor object's label (`serial` the object's id); the pair form when `other` is given.
std::unique_ptr<act::footer_t> make_footer(const unit::unit_t* unit, const unit::unit_t* other, std::int32_t serial,
                                           const string_t& text);
std::unique_ptr<act::upd_marker_t> make_upd_marker(const unit::unit_t* unit, const unit::unit_t* other,
                                                   std::uint32_t visibility, std::uint8_t detection);

// A scope order held by `token`, in the unit's main chain; not appended.
std::shared_ptr<act::scope_t> make_scope(const unit::unit_t& unit, std::int32_t value, std::weak_ptr<void> token,
                                         std::uint8_t flag);
// Mode 0 shows the scope beside the unit's chains with flag 0; another mode is `make_scope` with
// the mode as its flag. Appended to the list.
void push_scope(order_list_t& orders, const unit::unit_t& unit, std::int32_t value, std::weak_ptr<void> token,
                std::uint8_t mode);

// Lets go of a floor object's presentation holder (shared with the caller).
std::unique_ptr<act::discard_t> make_discard(const unit::unit_t* unit, std::shared_ptr<void> holder);
// The same after `wait` seconds, appended to the list.
void make_waited_discard(order_list_t& orders, const unit::unit_t* unit, std::shared_ptr<void> holder, double wait);

// Both lists are taken over.
std::unique_ptr<act::actor_condition_t> build_actor_condition(const unit::unit_t* unit,
                                                              std::vector<std::int32_t>&& condition_ids,
                                                              std::vector<aura_t>&& auras);
std::unique_ptr<act::change_aura_t> build_change_aura(const unit::unit_t* unit, aura_t aura, bool on);

// What an HP change shows: the values before and after, the maximum, the change and the pinch
// state after it; `changed` makes a number show at least the whole way to 0 or the maximum.
struct hp_values_t {
    double old_hp = 0.0;
    double new_hp = 0.0;
    double max_hp = 0.0;
    double change = 0.0;
    std::int32_t pinch = 0;
    bool changed = false;
};
std::unique_ptr<act::change_hp_t> make_change_hp(const unit::unit_t& unit, const unit::unit_t* other,
                                                 const hp_values_t& values, double delay);
std::unique_ptr<act::pop_hp_t> make_pop_hp(const unit::unit_t& unit, const unit::unit_t* other, std::int32_t amount,
                                           bool damage, double delay);
// The sound with the unit's event requests of `kind`.
std::unique_ptr<act::se_speak_t> make_se_speak(const unit::unit_t& unit, const unit::unit_t* other,
                                               const std::string& sound, std::int32_t kind);
// The unit's event requests of `kind` as speech.
std::unique_ptr<act::speak_t> make_speak(const unit::unit_t& unit, const unit::unit_t* other, std::int32_t kind);

std::shared_ptr<act::dead_to_hide_t> make_dead_to_hide_shared(std::unique_ptr<act::dead_to_hide_t> order);

// The action order of the acting unit, made in one allocation.
std::shared_ptr<act::action_t> make_action_order(act::user_t&& user, const info::skillinf_t& own_row,
                                                 const info::skillinf_t* presentation_row, std::uint8_t option_bits,
                                                 std::shared_ptr<warp_command_t> warp);

// The consumed party values of the unit, every value unchanged until the resolver fills them.
std::unique_ptr<act::show_consumed_t> make_show_consumed(std::int32_t serial);

// A copy of who the viewed unit is (without where it stands).
std::unique_ptr<act::detail::pre_unit_t> make_pre_unit(const act::detail::pre_unit_t& view);

} // namespace orvane::battle::logic
