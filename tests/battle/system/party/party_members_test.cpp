// Party members entered under unique order keys.
#include "battle/kit/passive_giving.h"
#include "battle/kit/rule_test.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/party/party_members.h"
#include "battle/system/world/system.h"
#include "battle/unit/factories.h"
#include "data/party/valets.h"
#include "data/tables/lookups.h"

#include <array>
#include <climits>
#include <functional>
#include <stdexcept>

using namespace orvane;
using battle::system_t;
using battle::valet_order_t;
using valet_ptr = std::shared_ptr<battle::unit::valet_unit_t>;

namespace {

class PartyMembers : public test::RuleTest {
protected:
    valet_ptr valet(valet_order_t key, std::int32_t race = 20)
    {
        const battle::unit::seed_source_t source{};
        battle::unit::object_init_t init =
            battle::unit::make_unit_init(&system(), *system().serial_counter, *info::find_unitinf(race), 1, 1, 4, 0x02,
                                         source);
        init.chain_order = key.order;
        init.chain_flag = key.flag;
        return battle::unit::make_valet(init);
    }

    // The chain's keys with the serials that hold them, in chain order.
    std::vector<std::pair<valet_order_t, std::int32_t>> chain() const
    {
        std::vector<std::pair<valet_order_t, std::int32_t>> out;
        for (const auto& [key, held] : system().chain.entries)
            out.emplace_back(key, held.lock() ? held.lock()->unit_id : 0);
        return out;
    }

    // The serials in chain order.
    std::vector<std::int32_t> chain_serials() const
    {
        std::vector<std::int32_t> out;
        for (const auto& [key, serial] : chain())
            out.push_back(serial);
        return out;
    }

    // Three members added with the keys 1, 2 and 3.
    std::array<valet_ptr, 3> three_members()
    {
        const std::array<valet_ptr, 3> members{valet({1, false}), valet({2, false}), valet({3, false})};
        for (const valet_ptr& unit : members)
            battle::add_member(system(), unit);
        return members;
    }

    static valet_order_t key_of(const valet_ptr& unit) { return {unit->chain_order, unit->chain_flag}; }
};

TEST_F(PartyMembers, RegisteringTwiceLeavesOneEntry)
{
    const valet_ptr a = valet({3, false});
    battle::register_member(system(), a);
    battle::register_member(system(), a);
    EXPECT_EQ(chain(), (std::vector<std::pair<valet_order_t, std::int32_t>>{{{3, false}, a->unit_id}}));
    EXPECT_EQ(system().valet_orders.at(a->unit_id), (valet_order_t{3, false}));
    EXPECT_EQ(system().member_units.at(20).lock(), a);
    EXPECT_EQ(system().member_serials.at(std::uint32_t(a->unit_id)).lock(), a);
    EXPECT_EQ(system().chain.walk_depth, 0);
}

TEST_F(PartyMembers, ATakenKeyMovesPastTheLast)
{
    const valet_ptr a = valet({3, false});
    const valet_ptr b = valet({7, true});
    const valet_ptr c = valet({3, false}, 13);
    for (const valet_ptr& unit : {a, b, c})
        battle::register_member(system(), unit);
    // The last entry is the late one: the taken key becomes {8, late}.
    EXPECT_EQ(key_of(c), (valet_order_t{8, true}));
    EXPECT_EQ(system().valet_orders.at(c->unit_id), (valet_order_t{8, true}));
    EXPECT_EQ(chain().back().second, c->unit_id);
}

TEST_F(PartyMembers, RestoredMembersWithEqualKeys)
{
    struct case_t {
        const char* what;
        std::vector<valet_order_t> held; // already in the chain
        std::vector<valet_order_t> restored;
        std::vector<valet_order_t> expected;
    };
    const case_t cases[] = {
        {"equal saved keys", {}, {{3, false}, {3, false}}, {{3, false}, {4, false}}},
        {"behind the last key, keeping its flag", {{5, true}}, {{3, false}}, {{6, true}}},
        {"a late key after unflagged ones stays", {{5, false}}, {{1, true}}, {{1, true}}},
        {"sorted by key first", {}, {{9, false}, {2, false}, {2, true}}, {{9, false}, {2, false}, {2, true}}},
    };
    for (const case_t& c : cases) {
        system().chain.entries.clear();
        for (const valet_order_t& key : c.held)
            battle::register_member(system(), valet(key));
        std::vector<valet_ptr> units;
        for (const valet_order_t& key : c.restored)
            units.push_back(valet(key));
        units.push_back(nullptr);
        battle::register_members(system(), units);
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(key_of(units[i]), c.expected[i]) << c.what << " #" << i;
        EXPECT_EQ(system().chain.entries.size(), c.held.size() + c.restored.size()) << c.what;
    }
}

TEST_F(PartyMembers, ALoweredKeyReordersTheWholeChain)
{
    const auto [a, b, c] = three_members();
    c->chain_order = 1; // now equal to a's
    const valet_ptr d = valet({10, false});
    battle::add_member(system(), d);
    // Sorted by the keys held now (a before c on the tie), c moved behind a.
    EXPECT_EQ(key_of(a), (valet_order_t{1, false}));
    EXPECT_EQ(key_of(c), (valet_order_t{2, false}));
    EXPECT_EQ(key_of(b), (valet_order_t{3, false}));
    EXPECT_EQ(key_of(d), (valet_order_t{10, false}));
    EXPECT_EQ(chain_serials(), (std::vector<std::int32_t>{a->unit_id, c->unit_id, b->unit_id, d->unit_id}));
    EXPECT_EQ(system().valet_orders.at(b->unit_id), (valet_order_t{3, false}));
    // In order: nothing changes.
    const auto before = chain();
    battle::renumber_members(system());
    EXPECT_EQ(chain(), before);
}

TEST_F(PartyMembers, ARenumberingDuringAWalkWaitsForItsEnd)
{
    const auto [a, b, c] = three_members();
    const valet_ptr d = valet({10, false});
    std::vector<std::int32_t> met;
    system().visit_tracked_units([&](battle::unit::unit_t& unit) {
        met.push_back(unit.unit_id);
        if (&unit == a.get()) {
            c->chain_order = 0; // now before a
            battle::add_member(system(), d);
            // The walk stands on a's entry: the chain keeps its entries until the walk ends.
            EXPECT_TRUE(system().chain.reorder_pending);
            EXPECT_EQ(chain().front().second, a->unit_id);
        }
    });
    EXPECT_EQ(met, (std::vector<std::int32_t>{a->unit_id, b->unit_id, c->unit_id, d->unit_id}));
    EXPECT_FALSE(system().chain.reorder_pending);
    EXPECT_EQ(chain_serials(), (std::vector<std::int32_t>{c->unit_id, a->unit_id, b->unit_id, d->unit_id}));
    EXPECT_EQ(system().valet_orders.at(c->unit_id), (valet_order_t{0, false}));
    EXPECT_EQ(system().chain.walk_depth, 0);
}

TEST_F(PartyMembers, NoKeyAfterTheLargestOrder)
{
    constexpr std::int32_t top = INT32_MAX;
    struct case_t {
        const char* what;
        std::vector<valet_order_t> held;
        std::function<void(system_t&, std::vector<valet_ptr>&)> act;
    };
    const valet_order_t last{top, false};
    const case_t cases[] = {
        {"a taken key behind the last", {last},
         [&](system_t& s, std::vector<valet_ptr>&) { battle::register_member(s, valet(last, 13)); }},
        {"restored behind the last", {last},
         [&](system_t& s, std::vector<valet_ptr>&) { battle::register_members(s, {valet({2, false}, 13)}); }},
        {"renumbered to equal largest keys", {{1, false}, {2, false}},
         [&](system_t& s, std::vector<valet_ptr>& held) {
             for (const valet_ptr& unit : held)
                 unit->chain_order = top;
             battle::renumber_members(s);
         }},
    };
    for (const case_t& c : cases) {
        system().chain.entries.clear();
        system().valet_orders.clear();
        std::vector<valet_ptr> held;
        for (const valet_order_t& key : c.held) {
            held.push_back(valet(key));
            battle::register_member(system(), held.back());
        }
        EXPECT_THROW(c.act(system(), held), std::overflow_error) << c.what;
        // Nothing wrapped into the chain: the entries are the ones held before, in their order.
        std::vector<std::int32_t> held_serials;
        for (const valet_ptr& unit : held)
            held_serials.push_back(unit->unit_id);
        EXPECT_EQ(chain_serials(), held_serials) << c.what;
        for (const auto& [key, serial] : chain())
            EXPECT_NE(key.order, INT32_MIN) << c.what;
        EXPECT_EQ(system().chain.walk_depth, 0) << c.what;
    }
}

// When the floor ends, the members that come along to the next one are entered into the active
// set again: those that stand (1 HP, and ready or holding passive kind 134) and any holding kind
// 131.
TEST_F(PartyMembers, TheEndOfTheFloorKeepsTheStandingMembersActive)
{
    constexpr std::int32_t ready_passive = 0x2400003C; // kind 134
    constexpr std::int32_t kept_passive = 0x2C0000B2;  // kind 131
    struct case_t {
        std::int32_t member;
        double hp;
        bool able;
        std::int32_t passive; // 0: none
        bool kept;
    };
    const case_t cases[] = {
        {13, 5.0, true, 0, true},               // standing and ready
        {20, 5.0, false, 0, false},             // standing but not ready
        {30, 5.0, false, ready_passive, true},  // made ready by its passive
        {40, 0.0, true, ready_passive, false},  // fallen
        {50, 0.0, false, kept_passive, true},   // fallen, kept by its passive
    };
    // Held here too, as the presentation's actors hold their units: a fallen member's own end
    // takes it out of the set again, and that comes later than the battle's end.
    std::vector<valet_ptr> held;
    for (const case_t& c : cases) {
        const valet_ptr member = held.emplace_back(valet({battle::next_member_order(system()), false}, c.member));
        system().units[std::uint32_t(member->unit_id)] = member;
        battle::register_member(system(), member);
        member->set_hp(c.hp, false);
        member->able = c.able;
        if (c.passive != 0)
            test::give_passive(*member, c.passive);
    }
    data::reset_active_valets();
    battle::release_process();
    for (const case_t& c : cases)
        EXPECT_EQ(data::active_valets().contains(c.member), c.kept) << "member " << c.member;
}

TEST_F(PartyMembers, KeysOrderUnflaggedFirst)
{
    EXPECT_LT((valet_order_t{9, false}), (valet_order_t{1, true}));
    EXPECT_LT((valet_order_t{1, true}), (valet_order_t{2, true}));
    EXPECT_FALSE((valet_order_t{2, false}) < (valet_order_t{2, false}));
}

} // namespace
