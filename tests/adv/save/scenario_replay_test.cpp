#include "adv/voice/back_voices.h"
#include "adv/message/button_bar.h"
#include "adv/message/message_frame.h"
#include "adv/menu/choice_menu.h"
#include "adv/scenario/game_start.h"
#include "adv/menu/scenario_links.h"
#include "adv/message/message_window.h"
#include "adv/save/scenario_replay.h"
#include "adv/scenario/scenario_state.h"
#include "app/process/process.h"
#include "core/layer3d_ports.h"
#include "foundation/log/log.h"
#include "foundation/settings/settings.h"
#include "adv/save/game_save_fixture.h"

#include <fstream>
#include <sstream>

using namespace orvane;

namespace {

// The scene port of the saves' fixture whose link choice also ends a skip to the next choice,
// as the scenario's choices do.
class skipping_port_t : public test::scene_port_t {
public:
    void startlink(bool cancelable, const char* name, const char* result_variable) override
    {
        adv::scenario_progress_t& progress = adv::scenario_progress();
        if (progress.replayToChoice) {
            progress.replayStop = true;
            return;
        }
        scene_port_t::startlink(cancelable, name, result_variable);
    }
};

// Scenes of numbered steps: "pages" turns two pages, then offers a choice and turns a third
// page; "short" turns two pages and returns; "stuck" never ends a page.
class ScenarioReplay : public test::GameSaveFixture {
protected:
    void SetUp() override
    {
        test::GameSaveFixture::SetUp();
        script::ports::message.install(port);
        write_scene("pages", "if step <= 2 then _page(step, 0, false)\n"
                             "  elseif step == 3 then _startlink(false, '', 'Pick')\n"
                             "  else _page(step, 0, false) end");
        write_scene("short", "if step <= 2 then _page(step, 0, false) else return 'r' end");
        write_scene("stuck", "SetVar('spins', GetVar('spins') + 1)");
    }

    void write_scene(const std::string& name, const std::string& body)
    {
        write_script(name, "function _" + name + "_jump_(label) step = 0 end\n"
                           "function _" + name + "_exist_(label) return true end\n"
                           "function _" + name + "_loop_(label)\n  step = step + 1\n  " + body + "\nend\n");
    }

    // Enters the scene with the scenario's process on top.
    void enter(const std::string& name)
    {
        ASSERT_TRUE(script::ExecScript(script::script_file_path(name), "top"));
        // A reset closes the script engine, so the state may be a new one.
        L = script::script_host()->state;
        new CProcess("Script");
    }

    static std::string log_text()
    {
        std::ifstream in(log_file_path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    skipping_port_t port;
};

} // namespace

TEST_F(ScenarioReplay, TheSkipRunsToTheNextChoiceAndStopsThere)
{
    enter("pages");
    ASSERT_TRUE(adv::SkipToNextChoice());
    EXPECT_EQ(adv::scenario_progress().pageCounter, 2);
    EXPECT_EQ(number("step"), 3) << "the choice's step ran; the page after it did not";
    EXPECT_FALSE(adv::scenario_progress().replayActive);
    EXPECT_FALSE(adv::scenario_progress().replayToChoice);
}

TEST_F(ScenarioReplay, TheSkipIsRefusedWhileTheSceneCannotBeLeft)
{
    struct case_t {
        const char* why;
        void (*arrange)();
    };
    const case_t cases[] = {
        {"input locked", [] { adv::scenario_state().inputLocked = 1; }},
        {"skipping to choices switched off", [] { adv::scenario_state().noSkipToChoice = 1; }},
        {"a choice open", [] { adv::choice_state().choiceOpen = true; }},
        {"a link choice running", [] { adv::link_state().linksActive = 1; }},
        {"another mode on top", [] { new CProcess("Camp"); }},
    };
    for (const case_t& c : cases) {
        adv::ResetScenario();
        enter("pages");
        c.arrange();
        EXPECT_FALSE(adv::SkipToNextChoice()) << c.why;
        EXPECT_EQ(number("step"), 0) << c.why;
        adv::choice_state().choiceOpen = false;
        adv::link_state().linksActive = 0;
    }
}

TEST_F(ScenarioReplay, ASkipOrReplayThatFindsNoEndStopsWithOneLogLine)
{
    struct case_t {
        const char* scene;
        bool skip;
        const char* logged;
    };
    const case_t cases[] = {
        {"short", true, "skip: the script ended on page 2"},
        {"stuck", true, "skip: no page end after page 0"},
        {"short", false, "replay: the script ended on page 2"},
    };
    for (const case_t& c : cases) {
        adv::ResetScenario();
        enter(c.scene);
        const std::size_t logged = log_text().size();
        if (c.skip) {
            EXPECT_TRUE(adv::SkipToNextChoice()) << c.scene;
        } else {
            adv::scenario_progress().pageCounter = 2000000000; // a damaged save's page count
            adv::ReplayToSavedPage();
        }
        const std::string added = log_text().substr(logged);
        EXPECT_NE(added.find(c.logged), std::string::npos) << c.scene << ": " << added;
        EXPECT_FALSE(adv::scenario_progress().replayActive) << c.scene;
    }
}

TEST_F(ScenarioReplay, ACalledLabelKeepsTheCallerBelowItAndAStartReplacesIt)
{
    enter("pages");
    ASSERT_TRUE(adv::CallScriptLabel(script::script_file_path("short"), "top"));
    EXPECT_EQ(stack_entries(), (std::vector<std::string>{"pages:top", "short:top"}));
    ASSERT_TRUE(adv::start_script("", "again"));
    EXPECT_EQ(stack_entries(), (std::vector<std::string>{"pages:top", "short:again"}));
    script::ShutdownScriptEngine();
    EXPECT_FALSE(adv::CallScriptLabel("", "top")) << "no script on the stack to name";
}

TEST_F(ScenarioReplay, DeveloperMessagesReachTheLogWithinTheirLimit)
{
    std::size_t logged = log_text().size();
    adv::WriteDeveloperMessage("checkpoint 7");
    EXPECT_EQ(log_text().substr(logged), "checkpoint 7\r\n");

    logged = log_text().size();
    adv::WriteDeveloperMessage(std::string(40000, 'x').c_str());
    EXPECT_EQ(log_text().size() - logged, adv::developer_message_limit);

    log_enabled = 0;
    logged = log_text().size();
    adv::WriteDeveloperMessage("hidden");
    log_enabled = 1;
    EXPECT_EQ(log_text().size(), logged);
}

TEST_F(ScenarioReplay, TheResetPutsEveryPartBackAtItsStart)
{
    enter("pages");
    adv::scenario_state_t& state = adv::scenario_state();
    state.inputLocked = state.autoMode = state.skipActive = state.skipToggle = state.noSkipToChoice = 1;
    state.recordSuppressed = state.backlogBlocked = state.flag25 = state.flag13 = state.closeRequested = 1;
    state.titleEnabled = 0;
    state.waitMs = 500;
    state.strictWaitState = 1;
    state.curtainSeconds = 2;
    state.backgroundColor = 0xFF102030;
    state.restartRequested = true;
    adv::save_snapshot().snapshotHold = true;
    adv::message_globals().textColumns = 40;
    adv::message_globals().textDrawTime = 0.5;
    adv::link_state().linksActive = 1;
    adv::SetBackVoice(3, {{"Qe01", 100}});
    adv::scenario_progress().pageCounter = 7;
    adv::button_bar().pressed = adv::button_skip;
    adv::frame_globals().slideProgress = 0.4;

    adv::ResetScenario();
    const auto& after = adv::scenario_state();
    struct case_t {
        const char* what;
        long long value, expected;
    };
    const case_t cases[] = {
        {"input lock", after.inputLocked, 0},         {"auto mode", after.autoMode, 0},
        {"skip", after.skipActive, 0},                {"skip toggle", after.skipToggle, 0},
        {"skip to choices", after.noSkipToChoice, 0}, {"record suppressed", after.recordSuppressed, 0},
        {"backlog blocked", after.backlogBlocked, 0}, {"small snapshots", after.flag25, 0},
        {"posting", after.flag13, 0},                 {"close request", after.closeRequested, 0},
        {"title allowed", after.titleEnabled, 1},     {"wait", after.waitMs, 0},
        {"strict wait cut short", after.strictWaitState, -1},
        {"curtain", (long long)after.curtainSeconds, 0},
        {"background", after.backgroundColor, 0xFF000000},
        {"restart request", after.restartRequested, 0},
        {"snapshot hold", adv::save_snapshot().snapshotHold, 0},
        {"text columns", adv::message_globals().textColumns, 28},
        {"text speed", (long long)adv::message_globals().textDrawTime, -1},
        {"links", adv::link_state().linksActive, 0},
        {"back voices", (long long)adv::back_voices().size(), 0},
        {"page counter", adv::scenario_progress().pageCounter, 0},
        {"pressed button", adv::button_bar().pressed, adv::no_button},
        {"bar shown (it does not hide itself)", (long long)adv::frame_globals().slideProgress, 1},
        {"processes", (long long)CProcess::process_stack_size(), 0},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.what;
    // A new script host, made ready for the next scene.
    ASSERT_NE(script::script_host(), nullptr);
    EXPECT_TRUE(script::script_host()->stack.empty());

    // A bar that hides itself starts hidden.
    settings.msg_btn_auto_hide = 1;
    adv::ResetScenario();
    EXPECT_EQ(adv::frame_globals().slideProgress, 0.0);
    settings.msg_btn_auto_hide = 0;
}

TEST_F(ScenarioReplay, TheResetEndsEveryEffectOnceTheProcessesAreGone)
{
    class clearing_effects_t : public core::effect_port_t {
    public:
        void clear_effects() override { processes_left.push_back(CProcess::process_stack_size()); }
        std::vector<std::size_t> processes_left;
    } effects;
    core::install_effect_port(&effects);
    enter("pages");
    adv::ResetScenario();
    core::install_effect_port(nullptr);
    EXPECT_EQ(effects.processes_left, std::vector<std::size_t>{0});
}
