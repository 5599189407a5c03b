#include "battle/logic/orders/sight_batch.h"

#include "battle/act/suborders/discard_orders.h"
#include "battle/act/suborders/marker_suborders.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/act/orders/value_orders.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/unit/unit.h"

#include <memory>
#include <utility>

namespace orvane::battle::logic {

namespace {

// Whose orders the flush makes: one viewer, or a group without a subject.
struct addressee_t {
    std::int32_t unit = 0;
    const std::vector<std::int32_t>* units = nullptr;
};

enum class flush_kind { viewer, plain, group };

template <typename Order>
std::shared_ptr<Order> make_flush_order(const addressee_t& to, bool continue_chain, bool side_chain)
{
    auto order = std::make_shared<Order>();
    order->unit = to.unit;
    if (to.units)
        order->units = *to.units;
    order->continue_chain = continue_chain;
    order->side_chain = side_chain;
    return order;
}

// Mode 0 shows beside the chains; another mode continues the viewer's chain.
std::pair<bool, bool> chaining(std::uint8_t mode)
{
    return mode == 0 ? std::pair{false, true} : std::pair{true, false};
}

// An empty marked set clears the remembered one; a set that differs from it, or any set when
// forced, makes the batch dirty. Answers whether the marked set is to be sent (dirty is cleared).
bool take_marked_if_due(scoped_t& batch, bool force)
{
    if (marked_set_changed(*batch.blind, batch.marked) || (force && !batch.marked.empty()))
        batch.dirty = true;
    return std::exchange(batch.dirty, false);
}

void flush(order_list_t& orders, scoped_t& batch, const addressee_t& to, flush_kind kind, std::uint8_t mode,
           std::int32_t blind_level, bool force)
{
    const auto [follows, beside] = chaining(mode);
    if (!batch.hides.empty()) {
        const bool plain_follow = kind == flush_kind::plain && mode != 0;
        auto order = make_flush_order<act::hides_t>(to, plain_follow ? false : follows, beside);
        for (auto& hide : batch.hides)
            order->entries.push_back({hide.unit_id, std::move(hide.handle)});
        batch.hides.clear();
        order->mode = mode;
        orders.push_back(std::move(order));
    }
    if (!batch.discards.empty()) {
        const bool beside_plain = kind == flush_kind::plain && mode == 0;
        auto order = make_flush_order<act::discard_t>(to, !beside_plain, beside_plain);
        order->held = std::move(batch.discards);
        batch.discards.clear();
        orders.push_back(std::move(order));
    }
    pc_t& remembered = *batch.blind;
    if (kind == flush_kind::plain) {
        remembered.blind_mark = 0;
    } else if (blind_level != remembered.blind_mark) {
        remembered.blind_mark = blind_level;
        if (blind_level != 0) {
            auto order = make_flush_order<act::marker_blind_t>(to, follows, beside);
            order->blind = blind_level == 1 ? 1 : 0;
            orders.push_back(std::move(order));
        }
    }
    if (take_marked_if_due(batch, force)) {
        auto order = make_flush_order<act::marker_t>(to, follows, beside);
        order->marked = std::exchange(batch.marked, {});
        orders.push_back(std::move(order));
    }
    batch.marked.clear();
}

} // namespace

bool marked_set_changed(pc_t& remembered, const std::set<std::int32_t>& marked)
{
    if (marked.empty())
        remembered.seen_ids.clear();
    return !marked.empty() && marked != remembered.seen_ids;
}

void flush_sight_batch(order_list_t& orders, scoped_t& batch, const unit::unit_t& viewer, std::uint8_t mode,
                       std::int32_t blind_level, bool force)
{
    flush(orders, batch, {viewer.unit_id}, flush_kind::viewer, mode, blind_level, force);
}

void flush_sight_batch_plain(order_list_t& orders, scoped_t& batch, const unit::unit_t& viewer, std::uint8_t mode)
{
    flush(orders, batch, {viewer.unit_id}, flush_kind::plain, mode, 0, false);
}

void flush_sight_batch_group(order_list_t& orders, scoped_t& batch, const std::vector<std::int32_t>& unit_ids,
                             std::uint8_t mode, std::int32_t blind_level, bool force)
{
    flush(orders, batch, {0, &unit_ids}, flush_kind::group, mode, blind_level, force);
}

void emit_discard_orders(act::action_t& action, scoped_t& batch, std::uint8_t hide_option, std::int32_t blind_level,
                         bool force)
{
    if (!batch.hides.empty()) {
        std::vector<act::show_hide_so::entry_t> entries;
        for (auto& hide : batch.hides)
            entries.emplace_back(hide.unit_id, std::move(hide.handle));
        batch.hides.clear();
        append_suborder(action, std::make_unique<act::hides_so<5>>(std::move(entries), hide_option, 0, -1));
    }
    if (!batch.discards.empty())
        append_suborder(action, std::make_unique<act::discard_objects_t<4>>(std::exchange(batch.discards, {})));
    pc_t& remembered = *batch.blind;
    if (blind_level != remembered.blind_mark) {
        remembered.blind_mark = blind_level;
        if (blind_level != 0)
            append_suborder(action, std::make_unique<act::marker_blind_so>(blind_level == 1));
    }
    if (take_marked_if_due(batch, force))
        append_suborder(action, std::make_unique<act::marker_so>(std::exchange(batch.marked, {}), batch.early));
    batch.marked.clear();
}

} // namespace orvane::battle::logic
