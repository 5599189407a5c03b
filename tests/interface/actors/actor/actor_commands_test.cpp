// Commands about units' actors on the facade's real driver: the one-shot callbacks and the
// sustained base with and without actors, and the joins over a unit's running commands.
#include "interface/actors/actor_fixture.h"

#include "core/advancer.h"
#include "interface/commands/command/actor_command.h"
#include "interface/commands/command/actor_selector.h"
#include "interface/commands/command/waits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

// Runs until the test finishes it or finds its actor gone at an advance; writes its begin and end.
class held_command_t : public Interface::sustained_actor_command_t, public advancer::node_t {
public:
    held_command_t(Interface::implement_t* owner, std::int32_t unit, std::vector<std::string>& log)
        : sustained_actor_command_t(owner, unit), log(log)
    {
    }
    void advance(const advancer::state_t& /*state*/) override
    {
        if (!finished() && actor.expired())
            finish();
    }

    std::vector<std::string>& log;

protected:
    void begin(Interface::actor_t& actor) override { log.push_back("begin " + std::to_string(actor.unit_id)); }
    void end(Interface::actor_t* actor) override
    {
        log.push_back(actor ? "end " + std::to_string(actor->unit_id) : "end none");
    }
};

class ActorCommands : public ActorTest {
protected:
    void SetUp() override
    {
        ActorTest::SetUp();
        rows = std::make_unique<actor_rows_file>(std::vector<actor_row_source_t>{{.id = 5, .kind = 'S', .number = 5}});
    }
    void TearDown() override
    {
        rows.reset();
        ActorTest::TearDown();
    }
    Interface::implement_t* owner() { return facade->impl.get(); }
    void show(std::int32_t unit) { ASSERT_NE(facade->impl->actors.create_actor(record(unit, 5)), nullptr); }
    std::shared_ptr<held_command_t> held(std::int32_t unit)
    {
        return std::make_shared<held_command_t>(owner(), unit, log);
    }
    // A few frames, for joins that poll what they wait for.
    void settle()
    {
        for (int frame = 0; frame < 3; ++frame)
            step();
    }
    bool logged_line(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

    std::unique_ptr<actor_rows_file> rows;
};

TEST_F(ActorCommands, OneShotCallbacksSkipUnitsWithoutActors)
{
    show(7);
    const auto visit = [this](const std::string& what) {
        return [this, what](Interface::actor_t& actor) { log.push_back(what + " " + std::to_string(actor.unit_id)); };
    };
    facade->main_container()
        ->push(std::make_shared<Interface::actor_callback_t>(owner(), 3, visit("one")))
        ->push(logged("after the missing one"))
        ->push(std::make_shared<Interface::actor_callback_t>(owner(), 7, visit("one")))
        ->push(std::make_shared<Interface::actors_callback_t>(owner(), std::vector<std::int32_t>{7, 3, 7, 9},
                                                              visit("each")))
        ->push(std::make_shared<Interface::actor_block_callback_t>(
            owner(), std::vector<std::int32_t>{7, 3}, [this](Interface::actor_block_callback_t::block_t& block) {
                log.push_back("block " + std::to_string(block.size()) + (block[0] ? " 3" : " -") +
                              (block[1] ? " 7" : " -"));
            }))
        ->push(std::make_shared<Interface::actors_callback_t>(owner(), std::vector<std::int32_t>{7}, nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"after the missing one", "one 7", "each 7", "block 2 - 7"}));
}

TEST_F(ActorCommands, TheUnitListsAreSortedWithoutRepeats)
{
    show(3);
    show(7);
    std::vector<std::int32_t> visited;
    const auto each = std::make_shared<Interface::actors_callback_t>(
        owner(), std::vector<std::int32_t>{7, 3, 7}, [&](Interface::actor_t& actor) { visited.push_back(actor.unit_id); });
    EXPECT_EQ(each->unit_ids, (std::vector<std::int32_t>{3, 7}));
    facade->main_container()->push(each);
    EXPECT_EQ(visited, (std::vector<std::int32_t>{3, 7}));
}

TEST_F(ActorCommands, ASustainedCommandWithoutAnActorEndsInsideItsStart)
{
    facade->main_container()->push(held(4))->push(logged("next"));
    EXPECT_EQ(log, (std::vector<std::string>{"end none", "next"}));
}

TEST_F(ActorCommands, ASustainedCommandEndsWithoutItsActorWhenTheActorGoes)
{
    show(4);
    facade->main_container()->push(held(4))->push(logged("next"));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"begin 4"}));
    facade->impl->actors.delete_actor(4);
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"begin 4", "end none", "next"}));
}

TEST_F(ActorCommands, ASustainedCommandFinishedWithItsActorEndsWithIt)
{
    show(4);
    const auto command = held(4);
    facade->main_container()->push(command);
    command->finish();
    EXPECT_EQ(log, (std::vector<std::string>{"begin 4", "end 4"}));
}

TEST_F(ActorCommands, AUnitsJoinWaitsForItsCommandsAndEveryOddWaitOnly)
{
    show(5);
    show(6);
    auto five = held(5);
    auto six = held(6);
    facade->main_container()->push(five);
    facade->main_container()->push(six);
    facade->select_actor_commands(0, 5)->push(logged("after 5"));
    facade->select_actor_commands(6)->push(logged("after 6"));
    settle();
    EXPECT_TRUE(log.size() == 2u) << "both wait";
    five->finish();
    five.reset(); // a join waits until its commands are gone
    settle();
    EXPECT_TRUE(logged_line("after 5"));
    EXPECT_FALSE(logged_line("after 6"));
    six->finish();
    six.reset();
    settle();
    EXPECT_TRUE(logged_line("after 6"));

    // A running odd wait belongs to every unit.
    auto token = std::make_shared<int>(0);
    facade->main_container()->push(facade->odd(token));
    facade->select_actor_commands(std::vector<std::int32_t>{5, 6})->push(logged("after the odd wait"));
    facade->select_actor_waits(5)->push(logged("second driver"));
    settle();
    EXPECT_FALSE(logged_line("after the odd wait"));
    EXPECT_TRUE(logged_line("second driver")) << "the odd wait runs in the main driver";
    token.reset();
    settle();
    EXPECT_TRUE(logged_line("after the odd wait"));
}

TEST_F(ActorCommands, AJoinWaitsForOtherUnitsCommandsChainedAfterItsOwn)
{
    show(5);
    show(6);
    auto five = held(5);
    auto six = held(6);
    facade->main_container()->push(five)->push(six);
    facade->select_actor_commands(5)->push(logged("after 5"));
    five->finish();
    five.reset(); // a join waits until its commands are gone
    settle();
    EXPECT_FALSE(logged_line("after 5")) << "6 runs after a command of 5";
    six->finish();
    six.reset();
    settle();
    EXPECT_TRUE(logged_line("after 5"));
}

TEST_F(ActorCommands, AFinishedCommandIsNeverSelectedThoughHeld)
{
    const auto done = std::make_shared<Interface::actor_callback_t>(owner(), 5, nullptr);
    EXPECT_TRUE(Interface::is_actor_t(5)(*done));
    EXPECT_FALSE(Interface::is_actor_t(6)(*done));
    facade->main_container()->push(done);
    ASSERT_TRUE(done->finished());
    EXPECT_FALSE(Interface::is_actor_t(5)(*done));
    EXPECT_FALSE(Interface::is_actors_t(std::vector<std::int32_t>{5})(*done));
}

TEST(ActorSelectors, SeveralUnitsMatchAnyCommandAboutOneOfThem)
{
    const auto several = std::make_shared<Interface::actors_callback_t>(nullptr, std::vector<std::int32_t>{8, 2}, nullptr);
    const auto plain = std::make_shared<Interface::callback_t>(nullptr, nullptr);
    EXPECT_TRUE(Interface::is_actor_t(2)(*several));
    EXPECT_FALSE(Interface::is_actor_t(3)(*several));
    EXPECT_TRUE(Interface::is_actors_t(std::vector<std::int32_t>{9, 8})(*several));
    EXPECT_FALSE(Interface::is_actors_t(std::vector<std::int32_t>{3, 9})(*several));
    EXPECT_FALSE(Interface::is_actor_t(2)(*plain));
}

TEST(ActorSelectors, TheRecordFormTakesEveryRecordsIdThenTheTwoUnitsButZero)
{
    struct record_t {
        std::int32_t unit;
        float value;
    };
    const record_t records[] = {{9, 1.0f}, {0, 2.0f}, {4, 3.0f}};
    EXPECT_EQ(Interface::is_actors_t(7, 0, records, 3, sizeof(record_t)).unit_ids,
              (std::vector<std::int32_t>{0, 4, 7, 9}));
    EXPECT_EQ(Interface::is_actors_t(0, 5).unit_ids, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(Interface::is_actors_t(std::vector<std::int32_t>{3, 1, 3}).unit_ids, (std::vector<std::int32_t>{1, 3, 3}));
}

} // namespace
