#include "core/core.h"
#include "core/skip_binding.h"
#include "fake_ports.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <vector>

using namespace orvane;
using core::core_t;

namespace {

struct recorded_step {
    double dt;
    double advance_dt;
    bool running;
    bool advancing;
    bool fresh_input;
    bool fast_forwarded;
};

struct recorder : advancer::node_t {
    void advance(const advancer::state_t& state) override
    {
        steps.push_back({state.dt, state.advance_dt, state.running, state.advancing, state.fresh_input,
                         state.fast_forwarded});
        if (on_advance)
            on_advance();
    }
    std::vector<recorded_step> steps;
    std::function<void()> on_advance;
};

struct counting_core : core_t {
    using core_t::core_t;
    void on_fast_forward(bool started) override { changes.push_back(started); }
    std::vector<bool> changes;
};

// A core with fake ports and one recording advance node; the first (skipped) frame already ran.
class Core : public testing::Test {
protected:
    void SetUp() override
    {
        core = pre_shared::make_pre_shared<counting_core>(nullptr, nullptr);
        core->advancers.add(node);
        token = std::make_shared<int>(1);
        core->life_tokens.tokens.push_back(token);
    }

    // Frames poll the devices first, as the shell does in timed frames.
    void frame(double elapsed)
    {
        input.poll();
        core->advance_frame(nullptr, false, elapsed);
    }
    std::vector<double> dts() const
    {
        std::vector<double> result;
        for (auto& step : node->steps)
            result.push_back(step.dt);
        return result;
    }
    void skip_first_frame()
    {
        frame(0.01);
        node->steps.clear();
    }

    test::fake_input_port input;
    test::fake_shell_port shell;
    std::shared_ptr<counting_core> core;
    std::shared_ptr<recorder> node = std::make_shared<recorder>();
    std::shared_ptr<int> token;
};

} // namespace

TEST_F(Core, FirstAdvanceRunsWithZeroElapsedOnce)
{
    frame(0.02);
    frame(0.02);
    EXPECT_EQ(dts(), (std::vector<double>{0.0, 0.02}));
}

TEST_F(Core, WithoutABoosterAFrameIsOneStep)
{
    skip_first_frame();
    frame(0.05);
    EXPECT_EQ(dts(), std::vector<double>{0.05});
    EXPECT_EQ(input.cursor_updates.size(), 2u);
}

TEST_F(Core, BoosterCutsAFrameIntoEqualSubSteps)
{
    skip_first_frame();
    core->boost(1.0);
    frame(1.0 / 30);
    ASSERT_EQ(node->steps.size(), 2u);
    EXPECT_DOUBLE_EQ(node->steps[0].dt, 1.0 / 60);
    EXPECT_DOUBLE_EQ(node->steps[1].advance_dt, 1.0 / 60);
}

TEST_F(Core, BoostedFrameWithVsyncOnRunsTwoStepsAndZeroTimeStepsOnlyOnRequest)
{
    skip_first_frame();
    core->boost(1.0);
    frame(0.01);
    EXPECT_EQ(dts(), (std::vector<double>{0.005, 0.005}));

    node->steps.clear();
    int calls = 0;
    node->on_advance = [&] {
        if (++calls == 2)
            core->step_again = true; // asked in the last sub-step
    };
    frame(0.01);
    EXPECT_EQ(dts(), (std::vector<double>{0.005, 0.005, DBL_MIN}));
}

TEST_F(Core, BoostedFrameWithVsyncOffRunsOneStepAndAZeroTimeStep)
{
    core.reset(); // a fresh state maker picks up the vsync setting
    shell.vsync_is_off = true;
    SetUp();
    skip_first_frame();
    core->boost(1.0);
    std::uint32_t polls_before = input.polls;
    frame(0.01);
    EXPECT_EQ(dts(), (std::vector<double>{0.01, DBL_MIN}));
    // The frame's own poll, one before the zero-time step and the closing input pass.
    EXPECT_EQ(input.polls - polls_before, 3u);
}

TEST_F(Core, SystemMenuButtonBetweenSubStepsPostsTheCommand)
{
    skip_first_frame();
    input.system_button_pressed = true;
    frame(0.05);
    EXPECT_EQ(shell.system_menu_posts, 0); // a plain frame does not poll
    core->boost(1.0);
    frame(1.0 / 30);
    EXPECT_GE(shell.system_menu_posts, 1);
}

TEST_F(Core, BoostKeepsOneBoosterWithTheLargerTimeAndReplacesARetiredOne)
{
    core->boost(0.1);
    auto first = core->booster.lock();
    core->boost(0.05);
    core->boost(0.3);
    EXPECT_EQ(core->booster.lock(), first);
    EXPECT_DOUBLE_EQ(first->remaining, 0.3);

    skip_first_frame();
    frame(0.5); // runs the booster out
    EXPECT_EQ(first->owner, nullptr);
    EXPECT_FALSE(core->booster.expired()); // kept in the graveyard until the draw pass
    core->boost(0.1);
    EXPECT_NE(core->booster.lock(), first);
    first.reset();
    EXPECT_TRUE(core->draw_frame(nullptr));
}

TEST_F(Core, CtrlFastForwardsOnlyOnTopAboveFactorOneAndWithoutBlockers)
{
    skip_first_frame();
    input.keys[157] = true; // right Ctrl
    frame(0.01);
    frame(0.01);
    EXPECT_DOUBLE_EQ(node->steps[0].dt, 0.05);
    EXPECT_TRUE(node->steps[1].fast_forwarded);
    EXPECT_EQ(core->changes, std::vector<bool>{true});

    auto blocker = std::make_shared<int>(0);
    core->state_maker->push_fast_forward_blocker(blocker);
    frame(0.01);
    EXPECT_DOUBLE_EQ(node->steps[2].dt, 0.01);
    blocker.reset();
    shell.on_top = false;
    frame(0.01);
    EXPECT_DOUBLE_EQ(node->steps[3].dt, 0.01);
    EXPECT_EQ(core->changes, (std::vector<bool>{true, false}));
}

TEST_F(Core, FactorOfOneNeverFastForwards)
{
    struct camp_like : core_t {
        using core_t::core_t;
        double fast_forward_factor() const override { return 1.0; }
    };
    auto camp = pre_shared::make_pre_shared<camp_like>(nullptr, nullptr);
    camp->advancers.add(node);
    input.keys[29] = true;
    skip_first_frame();
    camp->advance_frame(nullptr, false, 0.01);
    EXPECT_DOUBLE_EQ(node->steps.back().dt, 0.01);
}

TEST_F(Core, RegisteredSkipBindingReplacesCtrl)
{
    core::skip_binding_t binding{30, 3}; // A key, third pad button
    std::uint32_t id = core::register_skip_binding(&binding);
    struct case_t {
        int key;
        int pad_index;
        int triggers;
        bool expected;
    } cases[] = {
        {29, -1, 0, false}, // Ctrl no longer counts
        {30, -1, 0, true},
        {-1, 2, 0, true},
        {-1, 2, 1, false}, // pad buttons do not count while a trigger is held
        {-1, -1, 0, false},
    };
    for (const auto& c : cases) {
        input.keys = {};
        input.pad = {};
        if (c.key >= 0)
            input.keys[std::size_t(c.key)] = true;
        if (c.pad_index >= 0)
            input.pad[std::size_t(c.pad_index)] = true;
        input.triggers = c.triggers;
        EXPECT_EQ(core::is_fast_forward_held(), c.expected) << c.key << " " << c.pad_index;
        EXPECT_EQ(core::is_skip_requested(), c.key == 29) << c.key << " " << c.pad_index;
    }
    core::skip_binding_t shift_binding{42, 0};
    std::uint32_t shift_id = core::register_skip_binding(&shift_binding);
    EXPECT_EQ(shift_id, id + 1);
    input.keys = {};
    input.keys[54] = true; // the other-hand Shift
    EXPECT_TRUE(core::is_fast_forward_held());
    EXPECT_TRUE(core::remove_skip_binding(shift_id));
    EXPECT_TRUE(core::remove_skip_binding(id));
    EXPECT_FALSE(core::remove_skip_binding(id));
    input.keys[54] = false;
    input.pad[1] = true;
    EXPECT_TRUE(core::is_fast_forward_held());
}

TEST_F(Core, OpenMenuStopsTheModeAndInputStaysStaleForAQuarterSecondAfter)
{
    skip_first_frame();
    frame(0.1);
    EXPECT_TRUE(node->steps.back().fresh_input);
    ASSERT_NE(shell.hook, nullptr);
    shell.menu_open = true;
    shell.hook(true, shell.hook_user);
    frame(0.1);
    EXPECT_FALSE(node->steps.back().running);
    EXPECT_EQ(node->steps.back().advance_dt, 0.0);
    shell.menu_open = false;
    shell.hook(false, shell.hook_user);
    std::vector<bool> fresh;
    for (int i = 0; i < 4; ++i) {
        frame(0.1);
        fresh.push_back(node->steps.back().fresh_input);
    }
    EXPECT_EQ(fresh, (std::vector<bool>{false, false, false, true}));
}

TEST_F(Core, NoFreshInputWithoutANewPoll)
{
    skip_first_frame();
    core->advance_frame(nullptr, false, 0.1);
    EXPECT_FALSE(node->steps.back().fresh_input);
}

TEST_F(Core, PauseInactiveDecidesWhetherAnInactiveWindowStopsTheMode)
{
    skip_first_frame();
    shell.window_active = false;
    for (bool pause : {false, true}) {
        shell.pause_when_inactive = pause;
        frame(0.1);
        EXPECT_EQ(node->steps.back().running, !pause);
        EXPECT_FALSE(node->steps.back().fresh_input);
    }
}

TEST_F(Core, HeldBodyRunsWithoutAdvancingTime)
{
    skip_first_frame();
    core->advance_frame(nullptr, true, 0.1);
    EXPECT_TRUE(node->steps.back().running);
    EXPECT_FALSE(node->steps.back().advancing);
    EXPECT_EQ(node->steps.back().advance_dt, 0.0);
}

TEST_F(Core, DrawFrameAnswersFalseOnceEveryLifeTokenExpired)
{
    auto second = std::make_shared<int>(2);
    core->life_tokens.tokens.push_back(second);
    EXPECT_TRUE(core->draw_frame(nullptr));
    token.reset();
    EXPECT_TRUE(core->draw_frame(nullptr));
    second.reset();
    EXPECT_FALSE(core->draw_frame(nullptr));
}

TEST_F(Core, LifeTokensAreCompactedWhenTheyPassTheMark)
{
    std::vector<std::shared_ptr<int>> alive;
    for (int i = 0; i < 12; ++i) {
        auto t = std::make_shared<int>(i);
        core->life_tokens.tokens.push_back(t);
        if (i % 2 == 0)
            alive.push_back(t);
    }
    core->draw_frame(nullptr);
    EXPECT_EQ(core->life_tokens.tokens.size(), 7u); // the fixture's token and six
    EXPECT_EQ(core->life_tokens.compact_at, 7 + 32);
}

TEST_F(Core, SteppingCoreLivesByItsStartTokenUntilStarted)
{
    auto stepping = pre_shared::make_pre_shared<core::stepping::core_t>(nullptr, nullptr);
    EXPECT_TRUE(stepping->draw_frame(nullptr));
    EXPECT_TRUE(stepping->draw_frame(nullptr));
    auto other = std::make_shared<int>(1);
    stepping->life_tokens.tokens.push_back(other);
    int refreshes = input.refreshes;
    stepping->start();
    EXPECT_EQ(input.refreshes, refreshes + 1);
    EXPECT_TRUE(stepping->state_maker->skip_next);
    EXPECT_TRUE(stepping->draw_frame(nullptr));
    other.reset();
    EXPECT_FALSE(stepping->draw_frame(nullptr));
}

TEST_F(Core, TimedHoldIsReleasedInTheFrameAfterItsTimeRanOut)
{
    auto held = std::make_shared<int>(5);
    std::weak_ptr<int> watch = held;
    core->timed_holds.push_back({0.2, std::move(held)});
    frame(0.1);
    frame(0.1); // time runs out here
    EXPECT_FALSE(watch.expired());
    frame(0.1);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(core->timed_holds.empty());
}

TEST_F(Core, GraveyardIsReleasedByTheDrawPassOrByASecondAdvanceWithoutDraw)
{
    auto buried = std::make_shared<int>(1);
    std::weak_ptr<int> watch = buried;
    core->graveyard.push_back(std::move(buried));
    frame(0.01);
    EXPECT_FALSE(watch.expired());
    core->draw_frame(nullptr);
    EXPECT_TRUE(watch.expired());

    buried = std::make_shared<int>(2);
    watch = buried;
    core->graveyard.push_back(std::move(buried));
    frame(0.01);
    EXPECT_FALSE(watch.expired());
    frame(0.01);
    EXPECT_TRUE(watch.expired());
}

TEST_F(Core, SettingsListenersHearTheSettingsMessageWhileTheirTokenLives)
{
    int heard = 0;
    auto kept = core->add_settings_listener([&] { ++heard; });
    auto dropped = core->add_settings_listener([&] { heard += 100; });
    dropped.reset();
    EXPECT_EQ(core->on_message(nullptr, 1046, 0, 0), 1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(shell.sound_refreshes, 1);
    EXPECT_EQ(core->settings_listeners.size(), 1u);
}

namespace {

// A node owned by the core that listens to settings changes while it lives.
struct listening_node : suicider::node_t {
    explicit listening_node(core_t& core, std::function<void()> heard)
    {
        token = core.add_settings_listener([this, heard = std::move(heard)] {
            ++calls;
            heard();
        });
    }
    std::shared_ptr<int> token;
    int calls = 0;
};

} // namespace

TEST_F(Core, ASettingsListenerThatEndsAnotherListenersNodeIsNotFollowedIntoIt)
{
    std::shared_ptr<listening_node> second;
    std::weak_ptr<listening_node> second_watch;
    bool second_heard = false;
    auto first = std::make_shared<listening_node>(*core, [&] { second.reset(); });
    second = std::make_shared<listening_node>(*core, [&] { second_heard = true; });
    second_watch = second;
    core->on_message(nullptr, 1046, 0, 0);
    EXPECT_EQ(first->calls, 1);
    EXPECT_TRUE(second_watch.expired());
    EXPECT_FALSE(second_heard);
}

TEST_F(Core, ANodeEndedDuringTheSettingsWalkLivesUntilTheWalkIsOver)
{
    std::weak_ptr<listening_node> second_watch;
    bool second_alive_in_walk = false;
    auto first = std::make_shared<listening_node>(*core, [&] {
        if (auto second = second_watch.lock())
            second->suicide();
        second_alive_in_walk = !second_watch.expired();
    });
    auto second = std::make_shared<listening_node>(*core, [] {});
    second_watch = second;
    suicider::own(core->owned_nodes, second);
    second.reset();
    core->on_message(nullptr, 1046, 0, 0);
    EXPECT_TRUE(second_alive_in_walk);
    EXPECT_TRUE(second_watch.expired());
    EXPECT_TRUE(core->owned_nodes.empty());
}

TEST_F(Core, ActivationHoldsInputAndDeactivationSuppressesIt)
{
    skip_first_frame();
    core->on_message(nullptr, 0x0006, 0, 0);
    EXPECT_FALSE(core->state_maker->foreground);
    frame(0.1);
    EXPECT_FALSE(node->steps.back().fresh_input); // the window does not count as active
    core->on_message(nullptr, 0x0006, 1, 0);
    EXPECT_DOUBLE_EQ(core->state_maker->input_hold, 0.25);
}

TEST_F(Core, CancelFreshInputClearsTheFrameInProgress)
{
    skip_first_frame();
    bool seen_after_cancel = true;
    node->on_advance = [&] {
        core->cancel_fresh_input();
        seen_after_cancel = core->state_maker->current_state->fresh_input;
    };
    frame(0.1);
    EXPECT_FALSE(seen_after_cancel);
    EXPECT_EQ(core->state_maker->current_state, nullptr);
}

TEST_F(Core, FreezeStopsTheMode)
{
    skip_first_frame();
    auto freeze = std::make_shared<int>(0);
    core->state_maker->freeze = freeze;
    frame(0.1);
    EXPECT_FALSE(node->steps.back().running);
    EXPECT_FALSE(node->steps.back().advancing);
}

namespace {

struct fake_adventure : core::has_adv_t {
    bool has_queued_calls() const override { return queued > 0; }
    bool run_queued_calls() override
    {
        ++runs;
        queued = 0;
        return starts_script;
    }
    int queued = 0;
    int runs = 0;
    bool starts_script = true;
};

} // namespace

TEST_F(Core, QueuedScenarioCallsKeepTheModeAliveAndRunBeforeTheSteps)
{
    fake_adventure adventure;
    auto mode = pre_shared::make_pre_shared<core_t>(nullptr, &adventure);
    auto steps = std::make_shared<recorder>();
    mode->advancers.add(steps);
    int finished = 0;
    adventure.finish = [&] { ++finished; };
    adventure.queued = 1;
    shell.on_top = false; // waiting below another process
    mode->advance_frame(nullptr, false, 0.0);
    EXPECT_EQ(adventure.runs, 0);
    EXPECT_TRUE(mode->draw_frame(nullptr)); // alive through the adventure token alone
    ASSERT_TRUE(adventure.token);

    shell.on_top = true;
    mode->advance_frame(nullptr, false, 0.0);
    EXPECT_EQ(adventure.runs, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(adventure.finish);
    EXPECT_FALSE(steps->steps.back().advancing); // the script took over this frame
    EXPECT_FALSE(mode->draw_frame(nullptr)); // no calls left: the token is released
    EXPECT_FALSE(adventure.token);
}

TEST_F(Core, TeardownTellsOwnedNodesAndReleasesWhatTheyRegister)
{
    struct owned : advancer::node_t, suicider::node_t, suicider::has_on_suicide {
        void advance(const advancer::state_t&) override {}
        void on_suicide(bool teardown) override { told.push_back(teardown); }
        std::vector<bool>& told;
        explicit owned(std::vector<bool>& told) : told(told) {}
    };
    std::vector<bool> told;
    auto node_a = std::make_shared<owned>(told);
    suicider::own(core->owned_nodes, node_a);
    core->advancers.add(node_a);
    std::weak_ptr<owned> watch = node_a;
    node_a.reset();
    core.reset();
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(shell.hook, nullptr);
}

namespace {

// A mode whose nodes write what they do into one log.
struct logging_advance : advancer::node_t {
    logging_advance(std::string& log, std::string name, int order) : log(log), name(std::move(name)) { priority = order; }
    void advance(const advancer::state_t&) override { log += "a:" + name + " "; }
    std::string& log;
    std::string name;
};

struct logging_input : inputter::node_t {
    logging_input(std::string& log, std::string name) : log(log), name(std::move(name)) {}
    void on_input(const inputter::state_t&) override { log += "i:" + name + " "; }
    std::string& log;
    std::string name;
};

struct logging_draw : draw::node_t {
    logging_draw(std::string name, draw::priority_id priority) : node_t(priority, 0), name(std::move(name)) {}
    void draw(graphic::context_t&) override {}
    std::string name;
};

// Stands in for the 2D pass: records the draw order the pass would use.
struct recording_draw_port : core::draw_port_t {
    recording_draw_port() { core::install_draw_port(this); }
    ~recording_draw_port() override { core::install_draw_port(nullptr); }
    void draw_pass(core_t& mode, CProcess*) override
    {
        mode.draws.sort_if_needed();
        mode.draws.for_each([&](draw::node_t& node) { log += "d:" + static_cast<logging_draw&>(node).name + " "; });
    }
    std::string log;
};

} // namespace

TEST_F(Core, ModeNodesTakeInputAdvanceAndDrawInTheirOrder)
{
    recording_draw_port draw_pass;
    std::string log;
    auto late = std::make_shared<logging_advance>(log, "late", 10);
    auto early = std::make_shared<logging_advance>(log, "early", -10);
    auto first_input = std::make_shared<logging_input>(log, "first");
    auto second_input = std::make_shared<logging_input>(log, "second");
    second_input->priority = -2147483647; // input nodes keep the order of adding
    auto front = std::make_shared<logging_draw>("front", 5);
    auto back = std::make_shared<logging_draw>("back", -5);
    core->advancers.remove(node.get());
    core->advancers.add(late);
    core->advancers.add(early);
    core->inputters.add(first_input);
    core->inputters.add(second_input);
    core->draws.add(front);
    core->draws.add(back);

    frame(0.016);
    EXPECT_EQ(log, "i:first i:second a:early a:late ");
    EXPECT_TRUE(core->draw_frame(nullptr));
    EXPECT_EQ(draw_pass.log, "d:back d:front ");
}
