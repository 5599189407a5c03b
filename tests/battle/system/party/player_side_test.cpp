// Who speaks, the player's cached passive flags and a unit's fade-in.
#include "battle/kit/rule_test.h"
#include "battle/system/party/player_placement.h"
#include "battle/system/party/player_side.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/player_unit.h"
#include "data/record/level_record.h"
#include "data/rules/passives.h"

#include <algorithm>
#include <sstream>

using namespace orvane;

namespace {

constexpr std::int32_t speaker = 2030;
constexpr std::int32_t kind_152_passive = 0x2400F152;

class PlayerSide : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        test::build_fixture_floor(system(), {"#######", "#.....#", "#######"}, {});
    }

    std::shared_ptr<battle::unit::player_unit_t> place(std::int32_t id)
    {
        return battle::create_player(system(), id, {2, 1}, 4, battle::entry_placement).unit;
    }

    static void give(battle::unit::unit_t& unit, std::int32_t passive_id)
    {
        unit.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{passive_id}), 1.0);
    }
};

TEST_F(PlayerSide, WhoSpeaks)
{
    EXPECT_TRUE(battle::voice_speakers(system(), 1).empty()) << "no player";
    struct case_t {
        const char* what;
        std::int32_t row;
        double hp;
        bool silenced;
        std::int32_t kind;
        bool speaks;
    };
    const case_t cases[] = {
        {"standing", speaker, 50.0, false, 1, true},
        {"fallen", speaker, 0.0, false, 1, false},
        {"fallen, kind 17", speaker, 0.0, false, 17, true},
        {"fallen, kind 16", speaker, 0.0, false, 16, true},
        {"silenced", speaker, 50.0, true, 1, false},
        {"silenced, kind 17", speaker, 0.0, true, 17, false},
        {"silenced, kind 22", speaker, 50.0, true, 22, true},
        {"a row that does not speak", 10, 50.0, false, 1, false},
    };
    for (const case_t& c : cases) {
        const auto player = place(c.row);
        ASSERT_TRUE(player) << c.what;
        player->set_hp(c.hp, false);
        if (c.silenced)
            give(*player, battle::unit::silenced_passive_id);
        const auto speakers = battle::voice_speakers(system(), c.kind);
        battle::unit::event_requests_t expected;
        if (c.speaks)
            expected.push_back({c.row, 0, c.kind});
        EXPECT_EQ(speakers, expected) << c.what;
    }
}

TEST_F(PlayerSide, PassiveFlagsAreWorkedOutAgainForANewPlayer)
{
    EXPECT_FALSE(battle::player_passive_flags(system()).kind_152) << "no player";
    const auto first = place(10);
    EXPECT_FALSE(battle::player_passive_flags(system()).kind_152);
    give(*first, kind_152_passive);
    // Kept while the key stands: the player's new passive is not seen yet.
    EXPECT_FALSE(battle::player_passive_flags(system()).kind_152);
    data::change_player_level_record().best_level += 1;
    EXPECT_TRUE(battle::player_passive_flags(system()).kind_152);
    first->clear_stored_passives();
    EXPECT_TRUE(battle::player_passive_flags(system()).kind_152);
    // A new player unit under the same key: worked out again.
    place(20);
    EXPECT_FALSE(battle::player_passive_flags(system()).kind_152);
    EXPECT_FALSE(battle::player_passive_flags(system()).kind_153);
}

TEST_F(PlayerSide, AFadeInWatchesItsTokenWithoutHoldingIt)
{
    const auto player = place(10);
    auto token = std::make_shared<int>(1);
    battle::push_spawn_fade_in(system(), *player, token);
    const auto& shown = *presentation.made.back();
    EXPECT_EQ(shown.commands.back()->watched.lock(), token);
    EXPECT_EQ(shown.commands.back()->held, nullptr);
    EXPECT_EQ(presentation.calls.back(), shown.commands.back()->name + " into main");
}

TEST_F(PlayerSide, AnEnemysHpIsShownFromItsOwnRecord)
{
    test::legend_t legend;
    legend.units['e'] = {.race = 20, .side = 0x0100, .hp = 3.0};
    legend.units['f'] = {.race = 20, .side = 0x0100, .hp = 0.5};
    test::fixture_floor_t floor = test::build_fixture_floor(system(), {"######", "#e.f.#", "######"}, legend);
    auto& shown = *presentation.made.back();
    const battle::command_chain_ptr node = shown.main_container();
    for (const char symbol : {'e', 'f'}) {
        const auto* enemy = dynamic_cast<const battle::unit::enemy_unit_t*>(&floor.unit(symbol));
        ASSERT_NE(enemy, nullptr);
        const battle::presentation_command_ptr pushed = battle::push_hp_display(system(), enemy, node);
        ASSERT_NE(pushed, nullptr);
        const std::string name = std::static_pointer_cast<test::recorded_command_t>(pushed)->name;
        std::ostringstream expected;
        expected << name << " unit_footer " << enemy->unit_id << " \"" << std::string(enemy->name().view()) << "\" "
                 << int(symbol == 'f') << ' ' << enemy->state().hp << ' ' << enemy->get_max_hp();
        EXPECT_NE(std::find(presentation.calls.begin(), presentation.calls.end(), expected.str()),
                  presentation.calls.end())
            << expected.str();
    }
    const std::size_t calls = presentation.calls.size();
    EXPECT_EQ(battle::push_hp_display(system(), nullptr, node), nullptr);
    EXPECT_EQ(battle::push_hp_display(system(), dynamic_cast<const battle::unit::enemy_unit_t*>(&floor.unit('e')),
                                      nullptr),
              nullptr);
    EXPECT_EQ(presentation.calls.size(), calls);
}

} // namespace
