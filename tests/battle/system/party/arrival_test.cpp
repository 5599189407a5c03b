// The player's arrival on the head-up display: the floor caption, the world's flags and the radar,
// the MP point a fresh start gave back, and the party gauges.
#include "battle/system/player_placement_fixture.h"
#include "battle/kit/recorded_call_line.h"
#include "battle/system/party/arrival.h"
#include "battle/system/world/system.h"
#include "data/party/valets.h"
#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "data/record/level_record.h"
#include "data/record/run_records.h"

#include <map>
#include <string>
#include <vector>

using namespace orvane;
using test::call_line;

namespace {

class Arrival : public test::PlayerPlacement {
protected:
    void SetUp() override
    {
        PlayerPlacement::SetUp();
        three_rooms();
        data::set_variable(data::var_sp_max, 9);
        data::set_sp(4);
        data::change_party_record().dp_gauge = 7.75f;
        data::change_player_level_record() = {3, 4, 120};
        system().floor_info->floor_word = 0x00030005; // floor 5
        system().world.combined = 0x41;
        data::change_dungeon_record().marker = 3;
    }

    // The pushes recorded from `seen` on, each as "<call> <where>": "into main" or "after <call>"
    // (the call's name only).
    std::vector<std::string> pushes_since(std::size_t seen) const
    {
        std::map<std::string, std::string> made; // "#n" -> its call
        std::vector<std::string> pushes;
        for (std::size_t i = 0; i < presentation.calls.size(); ++i) {
            const std::string& line = presentation.calls[i];
            const std::size_t space = line.find(' ');
            const std::string name = line.substr(0, space);
            const std::string rest = line.substr(space + 1);
            const bool into = rest.rfind("into ", 0) == 0;
            const bool after = rest.rfind("after ", 0) == 0;
            if (!into && !after) {
                made[name] = rest;
                continue;
            }
            if (i < seen)
                continue;
            const std::string where = rest.substr(rest.find(' ') + 1);
            const std::string before = made.contains(where) ? made[where].substr(0, made[where].find(' ')) : where;
            pushes.push_back(made[name] + (into ? " into " : " after ") + before);
        }
        return pushes;
    }
};

TEST_F(Arrival, TheCaptionShowsTheFloorAndARegainedPointCountsUp)
{
    const auto player = create(10, 5);
    ASSERT_TRUE(player);
    const double hp = player->get_hp();
    const double max_hp = player->get_max_hp();
    const std::int32_t satiety = data::party_satiety();
    const std::int32_t satiety_max = data::party_satiety_max();
    const auto caption = [&](std::int32_t mp) {
        return call_line("update_floor_caption", 10, 3, 4, 120, hp, max_hp, mp, 9, satiety, satiety_max, 5) +
               " into main";
    };
    const std::vector<std::string> shown_flags = {"set_marker_mask 65 after update_floor_caption",
                                                  "update_radar 0 1 after set_marker_mask"};
    const std::vector<std::string> gauges = {"party_gauge 7 1 into main", "refresh_party_gauges after party_gauge"};

    struct case_t {
        bool regenerated;
        std::vector<std::string> pushes;
    };
    std::vector<std::string> with_point = {caption(3)};
    with_point.insert(with_point.end(), shown_flags.begin(), shown_flags.end());
    with_point.insert(with_point.end(),
                      {"wait 0.25 after update_radar",
                       call_line("mp_gain", hp, max_hp, 3, 9, satiety, satiety_max) + " after wait",
                       "set_mp_gauge 4 9 after mp_gain", "sound \"sc299\" 1 after set_mp_gauge"});
    with_point.insert(with_point.end(), gauges.begin(), gauges.end());
    std::vector<std::string> plain = {caption(4)};
    plain.insert(plain.end(), shown_flags.begin(), shown_flags.end());
    plain.insert(plain.end(), gauges.begin(), gauges.end());

    for (const case_t& c : {case_t{true, with_point}, case_t{false, plain}}) {
        system().mp_regenerated = c.regenerated;
        std::size_t seen = presentation.calls.size();
        battle::play_arrival(system(), player.get());
        EXPECT_EQ(pushes_since(seen), c.pushes) << c.regenerated;
        EXPECT_FALSE(system().mp_regenerated);
        // Played again: the point was shown once.
        seen = presentation.calls.size();
        battle::play_arrival(system(), player.get());
        EXPECT_EQ(pushes_since(seen), plain) << c.regenerated;
    }
}

TEST_F(Arrival, WithoutAPlayerOnlyTheGaugesComeAndTheRegainedPointWaits)
{
    system().mp_regenerated = true;
    const std::size_t seen = presentation.calls.size();
    battle::play_arrival(system(), nullptr);
    // No valets and no player: not even the gauges.
    EXPECT_EQ(pushes_since(seen), std::vector<std::string>{});
    EXPECT_TRUE(system().mp_regenerated);
}

TEST_F(Arrival, PartyGaugesFollowTheValetsAndThePlayer)
{
    struct case_t {
        const char* what;
        bool maze;
        bool valets;
        bool player;
        std::vector<std::string> pushes;
    };
    const case_t cases[] = {
        {"maze-like mode", true, false, true, {}},
        {"alone", false, false, true, {"party_gauge 7 1 after wait", "refresh_party_gauges after party_gauge"}},
        {"alone without a player", false, false, false, {}},
        {"with valets", false, true, true, {"party_gauge 7 0 after wait", "refresh_party_gauges after party_gauge"}},
        {"valets without a player", false, true, false, {"refresh_party_gauges after wait"}},
    };
    for (const case_t& c : cases) {
        data::set_maze_mode({1, 1, 0, c.maze});
        if (c.valets)
            data::get_or_add_valet(test::valet_a)->unit_id = test::valet_a;
        system().units.clear();
        system().player_cache.reset();
        if (c.player) {
            ASSERT_TRUE(create(10, 5)) << c.what;
        }
        const battle::command_chain_ptr chain = system().interface->wait(1.0);
        const std::size_t seen = presentation.calls.size();
        battle::queue_party_gauges(system(), chain);
        EXPECT_EQ(pushes_since(seen), c.pushes) << c.what;
    }
}

} // namespace
