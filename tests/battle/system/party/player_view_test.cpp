// The player's view brought up to date behind a new actor: hidden actors, handles given back,
// the radar's markers, and which set-ups ask for it.
#include "battle/kit/rule_test.h"
#include "battle/logic/ranges/sight_updates.h"
#include "battle/system/population/actors.h"
#include "battle/system/party/player_view.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace orvane;

namespace {

class PlayerView : public test::RuleTest {
protected:
    // p in the passage between two rooms: f and the item i in the first, e in the second, two
    // cells away; m a party member beside the player.
    void build(bool with_player = true)
    {
        test::legend_t legend;
        if (with_player)
            legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['f'] = {.race = 2050, .side = 0x0100};
        legend.units['e'] = {.race = 2050, .side = 0x0100};
        legend.lowers['i'] = {.race = 600};
        floor = test::build_fixture_floor(system(),
                                          {"#########", //
                                           "#f.###e.#", //
                                           (with_player ? "#..+p+..#" : "#..+++..#"),
                                           "#i.###..#", //
                                           "#########"},
                                          legend);
        data::change_party_record().sight_radius = 2;
    }
    battle::unit::object_t& object(char letter) const
    {
        if (const auto lower = floor.lowers.find(letter); lower != floor.lowers.end())
            return *lower->second;
        return floor.unit(letter);
    }
    std::string id(char letter) const { return std::to_string(object(letter).unit_id); }
    // A fresh node to push after, and the commands that follow it, one after the other.
    battle::command_chain_ptr fresh_node()
    {
        node = system().interface->wait(0.0);
        first_call = presentation.calls.size();
        return node;
    }
    std::vector<std::string> pushed() const
    {
        std::vector<std::string> made;
        std::string after = name_of(node);
        for (std::size_t i = first_call; i < presentation.calls.size(); ++i) {
            const std::string& line = presentation.calls[i];
            const std::size_t at = line.find(" after ");
            if (at == std::string::npos)
                continue;
            EXPECT_EQ(line.substr(at + 7), after) << "each command follows the one before it";
            after = line.substr(0, at);
            made.push_back(command_line(after));
        }
        return made;
    }
    std::string command_line(const std::string& name) const
    {
        for (const std::string& line : presentation.calls)
            if (line.starts_with(name + ' ') && line.find(" after ") == std::string::npos)
                return line.substr(name.size() + 1);
        return {};
    }
    static std::string name_of(const battle::command_chain_ptr& node)
    {
        return std::static_pointer_cast<test::recorded_command_t>(node)->name;
    }

    test::fixture_floor_t floor;
    battle::command_chain_ptr node;
    std::size_t first_call = 0;
};

TEST_F(PlayerView, OnlyANewActorsSetUpWithAPlayerRefreshesTheView)
{
    struct case_t {
        const char* name;
        bool player;
        std::int32_t mode;
    } const cases[] = {
        {"no player", false, battle::setup_new},
        {"while the fast token is held", true, battle::setup_fast},
        {"a restored floor", true, battle::setup_restore},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.player);
        battle::refresh_player_view(system(), fresh_node(), c.mode);
        EXPECT_TRUE(pushed().empty());
        EXPECT_EQ(object('f').hide_handle, nullptr) << "the sight is left as it was";
    }
}

TEST_F(PlayerView, ActorsOutOfSightAreHiddenAndTheSeenOnesMarked)
{
    build();
    battle::refresh_player_view(system(), fresh_node(), battle::setup_new);
    EXPECT_EQ(pushed(), (std::vector<std::string>{"hide [" + id('f') + "] 1 0 -1", "hide [" + id('i') + "] 1 0 -1",
                                                  "marker [" + id('e') + "]"}));
    EXPECT_NE(object('f').hide_handle, nullptr);
    EXPECT_EQ(object('e').hide_handle, nullptr);
    // Each hide lasts while the object's own handle does, and ends when the handle is given back.
    for (const char letter : {'f', 'i'}) {
        const auto hide = std::find_if(shown().commands.begin(), shown().commands.end(), [&](const auto& command) {
            return command->watched.lock() == object(letter).hide_handle;
        });
        EXPECT_NE(hide, shown().commands.end()) << letter;
    }

    // Nothing changed: the hidden stay hidden without a new command; the seen are marked again.
    battle::refresh_player_view(system(), fresh_node(), battle::setup_new);
    EXPECT_EQ(pushed(), (std::vector<std::string>{"marker [" + id('e') + "]"}));
}

TEST_F(PlayerView, HiddenActorsComeBackTogetherWhenTheirHandlesAreReleased)
{
    build();
    // Out of sight from an earlier update; the radius then grows over the whole floor.
    battle::logic::sight_recorder_t earlier;
    battle::logic::update_sight_all(earlier, system(), floor.unit('p'), 2);
    const std::weak_ptr<void> handle_f = object('f').hide_handle, handle_i = object('i').hide_handle;
    ASSERT_FALSE(handle_f.expired());
    earlier = {};
    data::change_party_record().sight_radius = 8;

    battle::refresh_player_view(system(), fresh_node(), battle::setup_new);
    EXPECT_EQ(pushed(),
              (std::vector<std::string>{"release", "marker [" + id('f') + ' ' + id('e') + ' ' + id('i') + "]"}));
    EXPECT_EQ(object('f').hide_handle, nullptr);
    const auto release = std::find_if(shown().commands.begin(), shown().commands.end(),
                                      [](const auto& command) { return command->held != nullptr; });
    ASSERT_NE(release, shown().commands.end());
    const auto& held = *std::static_pointer_cast<std::vector<std::shared_ptr<void>>>((*release)->held);
    // The two hide handles and the record of the foe's first sighting, which a fresh options
    // store keeps.
    EXPECT_EQ(held.size(), 3u);
    EXPECT_EQ(std::count(held.begin(), held.end(), system().sighting_record.lock()), 1);
    EXPECT_FALSE(handle_f.expired() || handle_i.expired()) << "held by the release command until it runs";
    (*release)->held.reset();
    EXPECT_TRUE(handle_f.expired() && handle_i.expired());
}

TEST_F(PlayerView, ASetUpAsksForItBehindTheFooterOfAFoeOrAFloorObject)
{
    build();
    battle::setup_lower_actor(system(), fresh_node(), static_cast<battle::unit::lower_t&>(object('i')),
                              battle::setup_new);
    std::vector<std::string> made = pushed();
    ASSERT_GE(made.size(), 2u);
    EXPECT_TRUE(made[0].starts_with("footer " + id('i')));
    EXPECT_EQ(made[1], "hide [" + id('f') + "] 1 0 -1");

    battle::setup_unit_actor(system(), fresh_node(), floor.unit('e'), battle::setup_new);
    made = pushed();
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(made.back().starts_with("marker")) << "a foe's set-up ends with the view";

    battle::setup_unit_actor(system(), fresh_node(), floor.unit('p'), battle::setup_new);
    made = pushed();
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(made.back().starts_with("unit_footer")) << "a party unit's set-up ends with its footer";
}

} // namespace
