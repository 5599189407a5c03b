#include "app/frame/frame.h"
#include "app/process/process_body.h"
#include "app/process/process_port.h"
#include "app/process/shell_state.h"

#include "app/process/stack_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace orvane;

namespace {

using orvane::test::stack_names;

struct camp_system : core::core_t {
    using core_t::core_t;
    double fast_forward_factor() const override { return 1.0; }
};

struct dungeon_system : core::stepping::core_t {
    using core::stepping::core_t::core_t;
    void stop() override { ++stops; }
    int stops = 0;
};

// The cores see the real process stack.
class ProcessBodies : public testing::Test {
protected:
    void SetUp() override { core::install_shell_port(&port); }
    void TearDown() override { core::install_shell_port(nullptr); }

    app::process_port_t port;
    process::immediate::process_t<camp_system> camp{"Camp"};
    process::stepping::process_t<dungeon_system> dungeon;
    std::shared_ptr<int> camp_life = std::make_shared<int>(1);

    std::shared_ptr<camp_system> make_camp()
    {
        auto system = pre_shared::make_pre_shared<camp_system>(nullptr, nullptr);
        system->life_tokens.tokens.push_back(camp_life);
        return system;
    }
    static std::shared_ptr<dungeon_system> make_dungeon()
    {
        return pre_shared::make_pre_shared<dungeon_system>(nullptr, nullptr);
    }
    // Opened, brought to the top and running, as the scripts start a floor.
    process::stepping::detail::body_t& run_dungeon()
    {
        dungeon.open(make_dungeon);
        auto* body = static_cast<process::stepping::detail::body_t*>(dungeon.body);
        CProcess::BringToTop(body);
        dungeon.started = true;
        body->run_state = 1;
        body->update_enabled = 1;
        body->draw_enabled = 1;
        return *body;
    }
    // The mode is over once nothing keeps it alive.
    static void end_mode(process::stepping::detail::body_t& body) { body.core->life_tokens.tokens.clear(); }
};

// A process that counts its updates.
struct counting_process : CProcess {
    using CProcess::CProcess;
    int Update(double) override
    {
        ++updates;
        return 1;
    }
    int updates = 0;
};

struct counting_node : advancer::node_t {
    void advance(const advancer::state_t& state) override
    {
        ++advances;
        last_on_top = state.on_top;
    }
    int advances = 0;
    bool last_on_top = false;
};

} // namespace

TEST_F(ProcessBodies, CampOpensRunningOnTopAndOnlyOnce)
{
    EXPECT_EQ(camp.open([&] { return make_camp(); }), 1);
    ASSERT_NE(camp.body, nullptr);
    EXPECT_EQ(CProcess::Top(), camp.body);
    EXPECT_EQ(camp.body->name, "Camp");
    EXPECT_EQ(camp.body->run_state, 1);
    EXPECT_EQ(camp.open([&] { return make_camp(); }), -1);
    EXPECT_EQ(CProcess::process_stack_size(), 1u);
    EXPECT_EQ(camp.body->OnMessage(nullptr, 1046, 0, 0), 1); // never consumed
    camp.on_finished();
}

TEST_F(ProcessBodies, MissingFactoryRaisesAndOpensNothing)
{
    EXPECT_THROW(camp.open(nullptr), std::bad_function_call);
    EXPECT_EQ(camp.body, nullptr);
    EXPECT_EQ(CProcess::process_stack_size(), 0u);
}

TEST_F(ProcessBodies, FinishedCampLeavesTheStackDuringItsDraw)
{
    CProcess below("Script");
    camp.open([&] { return make_camp(); });
    auto node = std::make_shared<counting_node>();
    camp.body->core->advancers.add(node);
    EXPECT_EQ(camp.body->Update(0.1), 1);
    EXPECT_TRUE(node->last_on_top);
    EXPECT_EQ(camp.body->Draw(), 1);
    camp_life.reset();
    EXPECT_EQ(camp.body->Draw(), 0);
    EXPECT_EQ(camp.body, nullptr);
    EXPECT_EQ(stack_names(), "Script");
}

TEST_F(ProcessBodies, DungeonOpensStoppedAndInvisibleUnderWhatStoodAboveTheScenario)
{
    auto script = std::make_unique<CProcess>("Script");
    auto a = std::make_unique<CProcess>("A");
    auto b = std::make_unique<CProcess>("B");
    EXPECT_EQ(dungeon.open(make_dungeon), 1);
    EXPECT_EQ(stack_names(), "Script,Battle,A,B");
    EXPECT_EQ(dungeon.body->update_enabled, 0);
    EXPECT_EQ(dungeon.body->draw_enabled, 0);
    EXPECT_EQ(dungeon.body->run_state, 0);
    EXPECT_EQ(dungeon.open(make_dungeon), -1);
    // An unstarted dungeon lives by its start token; finishing only reorders.
    EXPECT_EQ(dungeon.body->Draw(), 1);
    dungeon.body->Release();
}

TEST_F(ProcessBodies, ReorderLeavesTheScenarioAndWhatIsBelowIt)
{
    auto x = std::make_unique<CProcess>("X");
    auto script = std::make_unique<CProcess>("Script");
    dungeon.open(make_dungeon);
    EXPECT_EQ(stack_names(), "X,Script,Battle");
    dungeon.reorder();
    EXPECT_EQ(stack_names(), "X,Script,Battle");
    dungeon.body->Release();
}

TEST_F(ProcessBodies, PendingStopAppliesEvenWhenTheDungeonIsNotOnTop)
{
    dungeon.open(make_dungeon);
    auto* body = static_cast<process::stepping::detail::body_t*>(dungeon.body);
    body->run_state = 1;
    body->update_enabled = 1;
    body->held = true;
    CProcess menu("SystemMenu");
    dungeon.started = true;
    dungeon.reorder();
    EXPECT_EQ(stack_names(), "Battle,SystemMenu");
    EXPECT_FALSE(dungeon.started);
    EXPECT_EQ(body->run_state, 0);
    EXPECT_FALSE(body->held);
    EXPECT_EQ(body->update_enabled, 0);
    EXPECT_EQ(static_cast<dungeon_system*>(body->stepping_core)->stops, 1);
    body->Release();
}

TEST_F(ProcessBodies, AFinishedDungeonOnTopHandsTheTopToTheScenarioBelowIt)
{
    struct case_t {
        std::vector<std::string> below; // from the bottom, before the dungeon opens
        std::string finished;           // the stack after the finished dungeon's draw
    };
    const case_t cases[] = {
        {{"X", "Script"}, "X,Battle,Script"},
        {{"Script", "A", "B"}, "Script,Battle,A,B"}, // what stood above the scenario takes the top
        {{"A"}, "Battle,A"}, // without a scenario, all that stood below goes above
        {{}, "Battle"},      // alone, the dungeon stays on top
    };
    for (const case_t& c : cases) {
        std::vector<std::unique_ptr<CProcess>> processes;
        for (const std::string& name : c.below)
            processes.push_back(std::make_unique<CProcess>(name));
        auto& body = run_dungeon();
        end_mode(body);
        EXPECT_EQ(body.Draw(), 1) << c.finished; // the body stays until the scripts release it
        EXPECT_EQ(stack_names(), c.finished);
        EXPECT_EQ(body.run_state, 0) << c.finished;
        EXPECT_EQ(body.update_enabled, 0) << c.finished;
        EXPECT_EQ(static_cast<dungeon_system*>(body.stepping_core)->stops, 1) << c.finished;
        EXPECT_EQ(dungeon.body, &body);
        body.Release();
    }
}

TEST_F(ProcessBodies, TheTopmostScenarioTakesTheTopFromAFinishedDungeon)
{
    CProcess floor_script("Script");
    CProcess label_script("Script");
    auto& body = run_dungeon();
    end_mode(body);
    body.Draw();
    EXPECT_EQ(stack_names(), "Script,Battle,Script");
    EXPECT_EQ(CProcess::Top(), &label_script);
    body.Release();
}

TEST_F(ProcessBodies, AFinishedDungeonBelowAMenuHandsTheTopBackOnceItIsOnTopAgain)
{
    CProcess script("Script");
    auto& body = run_dungeon();
    auto menu = std::make_unique<CProcess>("SystemMenu");
    end_mode(body);
    body.Draw();
    EXPECT_EQ(stack_names(), "Script,Battle,SystemMenu");
    menu.reset();
    body.Draw();
    EXPECT_EQ(stack_names(), "Battle,Script");
    body.Release();
}

// The frame updates only the top: the scenario under a finished dungeon runs again from the
// frame after the dungeon's last draw, and the dungeon is not updated any more.
TEST_F(ProcessBodies, TheScenarioUnderAFinishedDungeonRunsInTheNextFrames)
{
    app::reset_frame_parts();
    double now = 100.0;
    app::frame_parts().clock = [&] { return now; };
    app::frame_parts().can_draw = [] { return true; };
    app::frame_parts().script_running = [] { return true; };
    const auto frame = [&] {
        now += 0.02;
        D3DApplication::Present(true);
    };
    counting_process script("Script");
    auto& body = run_dungeon();
    auto node = std::make_shared<counting_node>();
    body.core->advancers.add(node);
    frame();
    frame();
    EXPECT_EQ(script.updates, 0);
    EXPECT_EQ(node->advances, 2);
    end_mode(body);
    frame(); // the dungeon's last update, then its draw finds the mode over
    EXPECT_EQ(script.updates, 0);
    frame();
    frame();
    EXPECT_EQ(script.updates, 2);
    EXPECT_EQ(node->advances, 3);
    body.Release(); // the scripts give the dungeon up
    EXPECT_EQ(stack_names(), "Script");
    app::reset_frame_parts();
}

// The developer commands read what was typed into the main window through the cores' port.
TEST_F(ProcessBodies, TheCoresReadAndClearTheCharactersTypedIntoTheWindow)
{
    app::reset_shell_state();
    for (const char c : std::string("tracemode"))
        app::append_typed_char(c);
    EXPECT_EQ(core::shell_port().typed_chars(), "tracemode");
    core::shell_port().clear_typed_chars();
    EXPECT_TRUE(core::shell_port().typed_chars().empty());
    app::append_typed_char('x');
    EXPECT_EQ(core::shell_port().typed_chars(), "x");
    app::reset_shell_state();
}
