// The sight batch turned into orders: which orders each flush makes, their chaining, and what it
// remembers of the blind level and the marked units; the scope makers.
#include "battle/act/suborders/discard_orders.h"
#include "battle/act/orders/scope_orders.h"
#include "battle/act/orders/value_orders.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/orders/sight_batch.h"
#include "battle/unit/unit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using namespace battle::logic;
using Lines = std::vector<std::string>;

enum class flush_t { viewer, plain, group };

class SightBatchTest : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        legend_t legend;
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['e'] = {.race = 2050, .side = 0x0100};
        floor = build_fixture_floor(system(), {"#####", "#p.e#", "#####"}, legend);
    }
    battle::unit::unit_t& viewer() const { return floor.unit('p'); }
    pc_t& remembered() const { return viewer().pc(); }

    scoped_t batch(std::set<std::int32_t> marked = {}) const
    {
        scoped_t out;
        out.blind = &remembered();
        out.marked = std::move(marked);
        return out;
    }
    // Fills every list of the batch: one hide, one released handle, the given marked units.
    scoped_t full_batch(std::set<std::int32_t> marked) const
    {
        scoped_t out = batch(std::move(marked));
        out.hides.push_back({floor.unit('e').unit_id, hide_handle});
        out.discards.push_back(released);
        return out;
    }
    Lines flush(flush_t kind, scoped_t& from, std::uint8_t mode, std::int32_t blind_level, bool force) const
    {
        order_list_t orders;
        switch (kind) {
        case flush_t::viewer:
            flush_sight_batch(orders, from, viewer(), mode, blind_level, force);
            break;
        case flush_t::plain:
            flush_sight_batch_plain(orders, from, viewer(), mode);
            break;
        case flush_t::group:
            flush_sight_batch_group(orders, from, group, mode, blind_level, force);
            break;
        }
        Lines out;
        for (const auto& order : orders)
            out.push_back(describe(*order));
        return out;
    }
    // The order's class, its own fields, its subject and its chaining ("c" continues the unit's
    // chain, "s" goes beside it).
    std::string describe(const battle::act::order_t& order) const
    {
        const auto& header = dynamic_cast<const battle::act::toppable_t&>(order);
        std::string out;
        if (const auto* hides = dynamic_cast<const battle::act::hides_t*>(&order)) {
            out = "hides";
            for (const auto& entry : hides->entries)
                out += " " + std::to_string(entry.unit_id) + (entry.reference.lock() == hide_handle ? "h" : "?");
            out += " mode=" + std::to_string(hides->mode);
        } else if (const auto* discard = dynamic_cast<const battle::act::discard_t*>(&order)) {
            out = "discard";
            for (const auto& held : discard->held)
                out += held == released ? " r" : " ?";
        } else if (const auto* blind = dynamic_cast<const battle::act::marker_blind_t*>(&order)) {
            out = "blind " + std::to_string(blind->blind);
        } else if (const auto* marker = dynamic_cast<const battle::act::marker_t*>(&order)) {
            out = "marker";
            for (const std::int32_t id : marker->marked)
                out += " " + std::to_string(id);
        }
        out += std::string(" ") + (header.continue_chain ? "c" : "-") + (header.side_chain ? "s" : "-");
        if (header.unit != 0)
            out += header.unit == viewer().unit_id ? " viewer" : " unit?";
        if (!header.units.empty())
            out += header.units == group ? " group" : " units?";
        return out;
    }

    fixture_floor_t floor;
    std::vector<std::int32_t> group{7, 9};
    std::shared_ptr<void> hide_handle = std::make_shared<int>(1);
    std::shared_ptr<void> released = std::make_shared<int>(2);
};

TEST_F(SightBatchTest, EachFlushChainsItsOrdersByItsModeAndAddressesThem)
{
    struct case_t {
        flush_t kind;
        std::uint8_t mode;
        Lines orders;
    };
    const case_t cases[] = {
        {flush_t::viewer, 0, {"hides E mode=0 -s viewer", "discard r c- viewer", "blind 1 -s viewer", "marker 5 -s viewer"}},
        {flush_t::viewer, 2, {"hides E mode=2 c- viewer", "discard r c- viewer", "blind 1 c- viewer", "marker 5 c- viewer"}},
        {flush_t::group, 0, {"hides E mode=0 -s group", "discard r c- group", "blind 1 -s group", "marker 5 -s group"}},
        {flush_t::group, 1, {"hides E mode=1 c- group", "discard r c- group", "blind 1 c- group", "marker 5 c- group"}},
        // Only the plain flush puts its discard beside the chain in mode 0, and its hides in the
        // main container without continuing the chain otherwise; it never dims the radar.
        {flush_t::plain, 0, {"hides E mode=0 -s viewer", "discard r -s viewer", "marker 5 -s viewer"}},
        {flush_t::plain, 2, {"hides E mode=2 -- viewer", "discard r c- viewer", "marker 5 c- viewer"}},
    };
    const std::string hidden = std::to_string(floor.unit('e').unit_id) + "h";
    for (const case_t& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.kind)) + " mode " + std::to_string(c.mode));
        remembered().blind_mark = 0;
        remembered().seen_ids.clear();
        scoped_t from = full_batch({5});
        Lines expected = c.orders;
        expected.front().replace(expected.front().find('E'), 1, hidden);
        EXPECT_EQ(flush(c.kind, from, c.mode, 1, false), expected);
        EXPECT_TRUE(from.hides.empty());
        EXPECT_TRUE(from.discards.empty());
        EXPECT_TRUE(from.marked.empty());
        EXPECT_FALSE(from.dirty);
    }
}

TEST_F(SightBatchTest, TheBlindLevelIsSentWhenItChangesToANonZeroLevel)
{
    struct step_t {
        flush_t kind;
        std::int32_t level;
        Lines orders;
        std::int32_t remembered;
    };
    struct case_t {
        const char* name;
        std::vector<step_t> steps;
    };
    const case_t cases[] = {
        {"an empty batch at the remembered level", {{flush_t::viewer, 0, {}, 0}}},
        {"the same level twice", {{flush_t::viewer, 2, {"blind 0 -s viewer"}, 2}, {flush_t::viewer, 2, {}, 2}}},
        {"one, back to none, one again",
         {{flush_t::viewer, 1, {"blind 1 -s viewer"}, 1},
          {flush_t::group, 0, {}, 0},
          {flush_t::group, 1, {"blind 1 -s group"}, 1}}},
        {"a plain flush forgets the level",
         {{flush_t::viewer, 2, {"blind 0 -s viewer"}, 2},
          {flush_t::plain, 0, {}, 0},
          {flush_t::viewer, 2, {"blind 0 -s viewer"}, 2}}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        remembered().blind_mark = 0;
        for (const step_t& step : c.steps) {
            scoped_t from = batch();
            EXPECT_EQ(flush(step.kind, from, 0, step.level, false), step.orders);
            EXPECT_EQ(remembered().blind_mark, step.remembered);
        }
    }
}

TEST_F(SightBatchTest, TheMarkedUnitsAreSentWhenTheyDifferFromTheRememberedOnesOrAreForced)
{
    struct case_t {
        const char* name;
        flush_t kind;
        std::set<std::int32_t> remembered, marked;
        bool force, dirty;
        Lines orders;
        std::set<std::int32_t> remembered_after;
    };
    const case_t cases[] = {
        {"equal, not forced", flush_t::viewer, {3, 5}, {3, 5}, false, false, {}, {3, 5}},
        {"equal, forced", flush_t::viewer, {3, 5}, {3, 5}, true, false, {"marker 3 5 -s viewer"}, {3, 5}},
        {"equal in size only", flush_t::group, {3, 5}, {3, 6}, false, false, {"marker 3 6 -s group"}, {3, 5}},
        {"one more", flush_t::viewer, {3}, {3, 5}, false, false, {"marker 3 5 -s viewer"}, {3}},
        {"equal, already dirty", flush_t::plain, {3}, {3}, false, true, {"marker 3 -s viewer"}, {3}},
        {"empty", flush_t::viewer, {3, 5}, {}, true, false, {}, {}},
        {"empty but dirty", flush_t::viewer, {3}, {}, false, true, {"marker -s viewer"}, {}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        remembered().seen_ids = c.remembered;
        scoped_t from = batch(c.marked);
        from.dirty = c.dirty;
        EXPECT_EQ(flush(c.kind, from, 0, 0, c.force), c.orders);
        EXPECT_EQ(remembered().seen_ids, c.remembered_after);
        EXPECT_TRUE(from.marked.empty());
        EXPECT_FALSE(from.dirty);
    }
}

TEST_F(SightBatchTest, AScopeShowsBesideTheChainInModeZeroAndInTheMainChainOtherwise)
{
    const auto token = std::make_shared<std::uint32_t>(4);
    order_list_t orders;
    push_scope(orders, viewer(), 4, token, 0);
    push_scope(orders, viewer(), 6, token, 2);
    ASSERT_EQ(orders.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto* scope = dynamic_cast<const battle::act::scope_t*>(orders[i].get());
        ASSERT_NE(scope, nullptr);
        EXPECT_EQ(scope->unit, viewer().unit_id);
        EXPECT_TRUE(scope->units.empty());
        EXPECT_FALSE(scope->continue_chain);
        EXPECT_EQ(scope->side_chain, i == 0);
        EXPECT_EQ(scope->serial, i == 0 ? 4 : 6);
        EXPECT_EQ(scope->flag, i == 0 ? 0 : 2);
        EXPECT_EQ(scope->token.lock(), token);
    }
    EXPECT_EQ(token.use_count(), 1) << "the scope holds its token weakly";
}

} // namespace
} // namespace orvane::test
