#pragma once
// A floor with the player, a companion and foes, and one skill row the tests shape, resolved
// through the resolver as the turn flow calls it.
#include "battle/act/action/action.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/ranges/range_targets.h"
#include "battle/logic/resolver/resolver.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "foundation/log/log.h"
#include "support/temp_folder.h"

#include <memory>
#include <string>
#include <vector>

namespace orvane::test {

namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

inline constexpr std::uint8_t announce_with_costs = logic::resolve_option::announce | logic::resolve_option::with_costs;
inline constexpr std::uint8_t resolver_targets_foes = 0x20; // side rule 2

class Resolver : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        log_enabled = 1;
        log_start();
        legend.units['u'] = {.race = 20, .side = 0x01, .facing = 0};
        legend.units['c'] = {.race = 20, .side = 0x02};
        legend.units['e'] = {.race = 20, .side = 0x100};
        legend.units['g'] = {.race = 20, .side = 0x100};
        row.id = 0x13990050;
        row.effect_kind = 10; // a kind without an effect class
        row.reach_range = logic::range_id::whole_floor;
        row.area_range = logic::range_id::each_unit;
        row.target_byte = resolver_targets_foes;
        row.shape_byte = 0x04;
        row.target_mask = 0xFF;
    }

    void build(const std::vector<std::string>& map)
    {
        system().units.clear();
        system().lowers = {};
        floor = build_fixture_floor(system(), map, legend);
    }
    battle::unit::unit_t& unit(char letter) const { return floor.unit(letter); }

    // The row becomes a plain attack that hurts: no set values, damage scale 1.5 and offset 2.
    void make_plain_attack()
    {
        row.effect_kind = 2;
        for (std::int32_t& value : row.values)
            value = info::unset_int;
        row.reals[0] = 1.5f;
        row.reals[1] = 2.0f;
        row.reals[2] = 1.0f;
        row.element = -1;
    }

    std::int32_t resolve(battle::turn_command_t& command, std::int32_t targeting_mode = 0,
                         std::uint8_t options = announce_with_costs, const logic::action_flags_t* flags = &no_flags,
                         const std::vector<std::shared_ptr<battle::unit::unit_t>>* preset = nullptr)
    {
        return logic::resolve_action(orders, order, unit('u'), false, command, flags, targeting_mode, 0, nullptr,
                                     &options, nullptr, preset, nullptr, 0, 0);
    }

    static std::string resolver_log()
    {
        return lines_starting_with(read_file_bytes(log_file_path()), "battle\\btLogic");
    }

    static constexpr logic::action_flags_t no_flags{};
    legend_t legend;
    fixture_floor_t floor;
    info::skillinf_t row{};
    logic::order_list_t orders;
    std::shared_ptr<act::action_t> order;
};

inline const std::vector<std::string> two_foes = {"#########", "#.......#", "#..e....#", "#...u...#",
                                           "#......g#", "#########"};

} // namespace orvane::test
