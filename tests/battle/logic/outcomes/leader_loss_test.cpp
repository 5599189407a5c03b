// The enemy side leaving the floor with its last leader: inside a skill use and in the turn flow.
#include "battle/act/suborders/discard_orders.h"
#include "battle/act/orders/life_orders.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/logic/outcomes/leader_loss.h"
#include "battle/logic/action_test.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"

#include <string>
#include <vector>

namespace orvane::test {
namespace {

namespace act = battle::act;
namespace logic = battle::logic;

constexpr std::int32_t foe_race = 20;
constexpr std::int32_t kind_4_trap = 2011;
constexpr std::int32_t charging_trap = 2010;
constexpr std::int32_t carried_item = 600;
constexpr std::uint32_t plain_foe_side = 0x0100;
constexpr std::uint32_t leader = 0x0300;
constexpr std::int32_t unset_doa = std::int32_t(0x80000000u);

// 'a' the player, 'L' and 'M' leaders, 'e' and 'd' plain foes, 'n' a unit with neither side byte,
// 'f' a unit with only a party bit; 't' a kind-4 trap, 'r' a trap of another kind.
class LeaderLoss : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend;
        legend.units['a'] = {.race = 10, .side = 0x01};
        legend.units['L'] = {.race = foe_race, .side = leader};
        legend.units['M'] = {.race = foe_race, .side = leader};
        legend.units['e'] = {.race = foe_race, .side = plain_foe_side};
        legend.units['d'] = {.race = foe_race, .side = plain_foe_side};
        legend.units['n'] = {.race = foe_race, .side = 0};
        legend.units['f'] = {.race = foe_race, .side = 0x02};
        legend.lowers['t'] = {.race = kind_4_trap};
        legend.lowers['r'] = {.race = charging_trap};
        build({"###########", "#a.L.e.d..#", "#.n.f..M..#", "#..t.r....#", "###########"}, legend);
    }

    battle::unit::unit_t& unit(char letter) const { return floor.unit(letter); }

    // The leader falls as the resolver or the turn flow takes it off: 0 HP, out of the unit map.
    void fell(char letter)
    {
        unit(letter).set_hp(0.0, false);
        system().units.erase(std::uint32_t(unit(letter).unit_id));
    }
    bool on_map(char letter) const { return system().units.contains(std::uint32_t(unit(letter).unit_id)); }
    std::int32_t id(char letter) const { return unit(letter).unit_id; }
    std::int32_t trap_id(char letter) const { return floor.lowers.find(letter)->second->unit_id; }

    void carry(char letter, int items)
    {
        auto& enemy = dynamic_cast<battle::unit::enemy_unit_t&>(unit(letter));
        for (int i = 0; i < items; ++i) {
            data::item_t item(info::find_unitinf(carried_item), 0);
            item.owner_or_count = 1;
            enemy.add_carried(item);
        }
    }
    // The floor items of the carried row, as cells.
    std::vector<std::pair<std::int32_t, std::int32_t>> dropped_cells() const
    {
        std::vector<std::pair<std::int32_t, std::int32_t>> cells;
        for (const auto& entry : system().lowers.entries)
            if (entry.lower->race && entry.lower->race->id == carried_item)
                cells.emplace_back(entry.lower->place().x0, entry.lower->place().y0);
        return cells;
    }
    bool lower_present(std::int32_t lower_id) const
    {
        for (const auto& entry : system().lowers.entries)
            if (entry.lower->unit_id == lower_id)
                return true;
        return false;
    }

    // Runs the skill-use form with a handler that writes what it got into `transcript`, beside
    // the suborders in the order they were appended.
    void run_in_skill_use()
    {
        const logic::death_handler_t handler =
            [this](act::action_t& handed, act::unit_t& record, std::int32_t doa, std::int32_t reason,
                   battle::unit::unit_t* acting, const std::shared_ptr<battle::unit::unit_t>& dying, bool special,
                   const std::shared_ptr<battle::unit::unit_t>& killer) {
                note_suborders();
                EXPECT_EQ(&handed, order.get());
                EXPECT_EQ(record.serial, dying->unit_id);
                EXPECT_EQ(record.doa, unset_doa);
                EXPECT_EQ(doa, unset_doa);
                EXPECT_EQ(reason, record.dead_reason);
                EXPECT_EQ(acting, &unit('a'));
                EXPECT_FALSE(special);
                EXPECT_EQ(killer, nullptr);
                transcript += "handler " + letter_of(*dying) + "; ";
                return true;
            };
        logic::emit_dead_to_hide_like_so(*order, unit('a'), handler);
        note_suborders();
    }
    void note_suborders()
    {
        for (; noted < order->suborders.size(); ++noted) {
            const act::suborder_t* suborder = order->suborders[noted].get();
            if (const auto* erase = dynamic_cast<const act::erase_actors_t*>(suborder)) {
                transcript += "erase";
                for (const std::int32_t unit_id : erase->units)
                    transcript += " " + std::to_string(unit_id);
                transcript += "; ";
            } else if (const auto* hide = dynamic_cast<const act::dead_to_hide_like_so*>(suborder)) {
                EXPECT_EQ(hide->race, foe_race);
                EXPECT_TRUE(hide->with_motion);
                transcript += "hide " + letter_of_id(hide->serial) + "; ";
            } else if (const auto* discard = dynamic_cast<const act::discard_object_t<7>*>(suborder)) {
                EXPECT_NE(discard->object, nullptr);
                transcript += "drop; ";
            } else {
                transcript += "other; ";
            }
        }
    }
    std::string letter_of(const battle::unit::unit_t& target) const { return letter_of_id(target.unit_id); }
    std::string letter_of_id(std::int32_t unit_id) const
    {
        for (const auto& [letter, held] : floor.units)
            if (held->unit_id == unit_id)
                return std::string(1, letter);
        return "?";
    }

    std::string transcript;
    std::size_t noted = 0;
};

TEST_F(LeaderLoss, ALivingLeaderIsOneWithTheFlagHitPointsAndARow)
{
    EXPECT_TRUE(logic::leader_alive(system()));
    fell('L');
    EXPECT_TRUE(logic::leader_alive(system())) << "'M' still stands";
    unit('M').set_hp(0.9, false);
    EXPECT_FALSE(logic::leader_alive(system())) << "below 1 HP";
    unit('M').set_hp(1.0, false);
    EXPECT_TRUE(logic::leader_alive(system()));
    unit('M').race = nullptr;
    EXPECT_FALSE(logic::leader_alive(system())) << "a flag on a unit without a row";
}

TEST_F(LeaderLoss, NothingHappensWhileAnotherLeaderStands)
{
    carry('e', 1);
    fell('L');
    run_in_skill_use();
    EXPECT_EQ(transcript, "");
    logic::order_list_t orders;
    logic::emit_dead_to_hide_like_t(orders, unit('L'), 0.3, nullptr);
    EXPECT_TRUE(orders.empty());
    EXPECT_TRUE(on_map('e'));
    EXPECT_TRUE(lower_present(trap_id('t')));
    EXPECT_TRUE(dropped_cells().empty());
}

TEST_F(LeaderLoss, InASkillUseEachEnemyIsHiddenHandedOverAndDropsItsItems)
{
    fell('M');
    fell('L');
    unit('d').set_hp(0.0, false); // dead, still listed
    carry('e', 2);
    carry('d', 1);
    run_in_skill_use();
    EXPECT_EQ(transcript, "erase " + std::to_string(trap_id('t')) +
                              "; hide e; handler e; drop; drop; hide d; handler d; drop; ");
    EXPECT_FALSE(lower_present(trap_id('t')));
    EXPECT_TRUE(lower_present(trap_id('r')));
    EXPECT_EQ(dropped_cells().size(), 3u);
    // The handler removes the units; this form does not.
    for (const char letter : {'a', 'e', 'd', 'n', 'f'})
        EXPECT_TRUE(on_map(letter)) << letter;
    // The record of each enemy is a further view of the order, with the unset defeat value.
    ASSERT_TRUE(order->extra_views.contains(id('e')));
    EXPECT_EQ(order->extra_views.at(id('e')).doa, unset_doa);
    EXPECT_FALSE(order->extra_views.contains(id('n')));
    EXPECT_FALSE(order->extra_views.contains(id('f')));
}

TEST_F(LeaderLoss, InASkillUseAnEnemyAlreadyASubjectKeepsThatRecordAndNoTrapGivesNoErase)
{
    system().lowers.entries.clear();
    fell('M');
    fell('L');
    act::subject_t& subject = logic::find_or_add_subject(*order, unit('e'));
    run_in_skill_use();
    EXPECT_EQ(transcript, "hide e; handler e; hide d; handler d; ");
    EXPECT_EQ(subject.doa, unset_doa);
    EXPECT_FALSE(order->extra_views.contains(id('e')));
}

TEST_F(LeaderLoss, InTheTurnFlowTheEnemiesLeaveAtOnceNamingTheKiller)
{
    struct case_t {
        const char* what;
        char killer; // 0 none
        bool trap;
    };
    const case_t cases[] = {{"with a killer", 'a', true}, {"without a killer", 0, true}, {"no kind-4 trap", 0, false}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (!c.trap)
            system().lowers.entries.clear();
        fell('M');
        fell('L');
        carry('e', 2);
        logic::order_list_t orders;
        const battle::unit::unit_t* killer = c.killer ? &unit(c.killer) : nullptr;
        logic::emit_dead_to_hide_like_t(orders, unit('L'), 0.7, killer);
        std::string seen;
        for (const auto& order_entry : orders) {
            if (const auto* removal = dynamic_cast<const act::del_unit_actor_t*>(order_entry.get())) {
                EXPECT_EQ(removal->delay, 0.0);
                seen += "del " + std::to_string(removal->serial) + "; ";
            } else if (const auto* hide = dynamic_cast<const act::dead_to_hide_like_t*>(order_entry.get())) {
                EXPECT_EQ(hide->delay, 0.7);
                EXPECT_EQ(hide->race, foe_race);
                EXPECT_EQ(hide->flag, 1);
                if (killer) {
                    EXPECT_EQ(hide->unit, 0);
                    EXPECT_EQ(hide->units, (std::vector<std::int32_t>{hide->serial, killer->unit_id}));
                } else {
                    EXPECT_EQ(hide->unit, hide->serial);
                    EXPECT_TRUE(hide->units.empty());
                }
                seen += "hide " + letter_of_id(hide->serial) + "; ";
            } else if (const auto* discard = dynamic_cast<const act::discard_t*>(order_entry.get())) {
                EXPECT_EQ(discard->held.size(), 1u);
                seen += "drop; ";
            } else {
                seen += "other; ";
            }
        }
        const std::string del = c.trap ? "del " + std::to_string(trap_id('t')) + "; " : "";
        EXPECT_EQ(seen, del + "hide e; drop; drop; hide d; ");
        for (const char letter : {'e', 'd'})
            EXPECT_FALSE(on_map(letter)) << letter;
        for (const char letter : {'a', 'n', 'f'})
            EXPECT_TRUE(on_map(letter)) << letter;
        EXPECT_FALSE(lower_present(trap_id('t')));
        EXPECT_EQ(lower_present(trap_id('r')), c.trap) << "the other kind stays";
        EXPECT_EQ(dropped_cells().size(), 2u);
    }
}

} // namespace
} // namespace orvane::test
