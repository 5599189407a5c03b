#pragma once
// The player placement tests' floor: a cell is free unless something covers it, a spiral search
// that answers the cell below its origin, the outcome and marker seams recorded, three rooms to
// place in and the commands read back.
#include "battle/kit/occupied_rules.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/system/party/player_placement.h"
#include "battle/unit/player_unit.h"
#include "data/party/valets.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvane::test {

using stratum::cell_pos;

constexpr std::int32_t valet_a = 13;
constexpr std::int32_t valet_b = 2032;
constexpr std::int32_t speaker_a = 2030;
constexpr std::int32_t speaker_b = 2031;

// The spiral search: the cell south of the origin when it lies on the floor; it remembers what
// it was asked.
struct spiral_rules_t : occupied_rules_t {
    battle::logic::cell_search_t find_spiral_cell(cell_pos origin, std::int32_t direction,
                                                  const battle::logic::placement_request_t& request,
                                                  std::optional<stratum::grid_point> reference) override
    {
        asked.push_back({origin, direction, request.id, reference ? stratum::cell_of_point(*reference) : cell_pos{}});
        const cell_pos below{origin.x, origin.y + 1};
        return {below, finds && stratum::to_grid_no(below) != stratum::no_cell};
    }
    std::vector<std::function<void()>> apply_outcome(battle::unit::unit_t& unit, const std::vector<std::int32_t>& kept,
                                                     const std::vector<std::int32_t>& granted) override
    {
        outcomes.push_back({unit.unit_id, kept, granted});
        return {[this] { ++outcome_shown; }};
    }
    void update_markers(battle::unit::unit_t& player) override { markers.push_back(player.unit_id); }

    struct asked_t {
        cell_pos origin;
        std::int32_t direction;
        std::int32_t id;
        cell_pos reference;
        bool operator==(const asked_t&) const = default;
    };
    struct outcome_t {
        std::int32_t unit;
        std::vector<std::int32_t> kept;
        std::vector<std::int32_t> granted;
    };
    bool finds = true;
    std::vector<asked_t> asked;
    std::vector<outcome_t> outcomes;
    std::vector<std::int32_t> markers;
    int outcome_shown = 0;
};

class PlayerPlacement : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        battle::logic::install_rules_port(&rules);
    }

    // Three rooms joined by corridors, nobody on them.
    void three_rooms()
    {
        build_fixture_floor(system(),
                                  {"###############", "#...#...#.....#", "#...+...+.....#", "#...#...#.....#",
                                   "###############"},
                                  {});
    }

    void activate(std::initializer_list<std::int32_t> ids)
    {
        for (const std::int32_t id : ids) {
            data::get_or_add_valet(id);
            data::set_valet_active(id, true);
        }
    }

    std::shared_ptr<battle::unit::player_unit_t> create(std::int32_t id, std::int32_t mode, cell_pos at = {2, 2})
    {
        return battle::create_player(system(), id, at, 4, mode).unit;
    }

    // The recorded commands of that name (with the arguments given).
    std::size_t count(const std::string& call) const
    {
        return std::size_t(std::count_if(presentation.calls.begin(), presentation.calls.end(), [&](const std::string& line) {
            return line.find(' ' + call) != std::string::npos && line.find(" after ") == std::string::npos &&
                   line.find(" into ") == std::string::npos;
        }));
    }

    // The names of the commands in push order after `node` (the recorded "#n after #m" lines
    // that continue the chain from it), with what they are.
    std::vector<std::string> chain_after(const std::string& node) const
    {
        std::map<std::string, std::string> made; // "#n" -> its call
        std::map<std::string, std::string> next; // "#m" -> the "#n" pushed after it
        for (const std::string& line : presentation.calls) {
            const std::size_t space = line.find(' ');
            const std::string name = line.substr(0, space);
            const std::string rest = line.substr(space + 1);
            if (rest.rfind("after ", 0) == 0)
                next[rest.substr(6)] = name;
            else if (name.rfind('#', 0) == 0)
                made[name] = rest.substr(0, rest.find(' '));
        }
        std::vector<std::string> chain;
        for (auto at = next.find(node); at != next.end(); at = next.find(at->second))
            chain.push_back(made[at->second]);
        return chain;
    }

    spiral_rules_t rules;
};

} // namespace orvane::test
