// The click wait and the dungeon's manual: which new presses end them with which sound, held
// inputs and the pad's triggers, the filter, the time limit, the core's teardown, and the
// manual's opening through the cockpit and the presentation port.
#include "facade_fixture.h"

#include "interface/commands/presentation/presentation_port.h"
#include "interface/hud/boxes/click_wait.h"
#include "interface/hud/cockpit/cockpit.h"
#include "interface/hud/boxes/manual.h"
#include "platform/dinput/dik.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

class ClickWait : public FacadeTest {
protected:
    std::shared_ptr<Interface::click_wait_t> make_wait(Interface::click_wait_t::keep_waiting_t keep = {},
                                                       double time_left = 100)
    {
        return pre_shared::make_pre_shared<Interface::click_wait_t>(*mode, [this] { ++ends; }, std::move(keep),
                                                                    time_left);
    }
    // One input sub-step handed to the node with fresh input.
    void offer_input(inputter::node_t& node)
    {
        input_state = {};
        input_state.fresh_input = true;
        node.on_input(input_state);
    }
    void release_everything()
    {
        input.keys = {};
        input.pad = {};
        input.mouse = {};
        input.next_frame();
    }
    bool is_owned(const suicider::node_t& node) const
    {
        for (const auto& [part, keeper] : mode->owned_nodes)
            if (part == &node)
                return true;
        return false;
    }

    inputter::state_t input_state;
    int ends = 0;
};

enum class source_t { key, mouse, pad };

struct press_t {
    source_t source;
    int index;
    const char* sound;
};

void press(fake_input_port& input, const press_t& p)
{
    switch (p.source) {
    case source_t::key: input.keys[std::size_t(p.index)] = true; break;
    case source_t::mouse: input.mouse[std::size_t(p.index)] = true; break;
    case source_t::pad: input.pad[std::size_t(p.index)] = true; break;
    }
}

const press_t every_press[] = {
    {source_t::key, DIK_RETURN, "se001"}, {source_t::key, DIK_NUMPADENTER, "se001"},
    {source_t::mouse, 0, "se001"},        {source_t::pad, 0, "se001"},
    {source_t::pad, 3, "se001"},          {source_t::key, DIK_ESCAPE, "se002"},
    {source_t::key, DIK_BACK, "se002"},   {source_t::key, DIK_SPACE, "se002"},
    {source_t::mouse, 1, "se002"},        {source_t::pad, 1, "se002"},
    {source_t::pad, 2, "se002"},
};

TEST_F(ClickWait, EachDecideOrCancelInputEndsItWithItsSound)
{
    for (const press_t& p : every_press) {
        release_everything();
        shell.sounds.clear();
        ends = 0;
        std::weak_ptr<Interface::click_wait_t> weak = make_wait();
        press(input, p);
        offer_input(*weak.lock());
        EXPECT_EQ(shell.sounds, std::vector<std::string>{p.sound}) << p.index;
        EXPECT_EQ(ends, 1) << p.index;
        EXPECT_FALSE(input_state.fresh_input) << "the input is used up";
        ASSERT_FALSE(weak.expired()) << "kept to the end of the frame";
        EXPECT_FALSE(is_owned(*weak.lock()));
        step(); // the graveyard lets it go after the draw pass
        EXPECT_TRUE(weak.expired()) << p.index;
    }
}

TEST_F(ClickWait, OtherKeysHeldInputsUsedInputAndPadButtonsUnderATriggerDoNothing)
{
    const auto wait = make_wait();
    input.keys[DIK_Z] = true;
    offer_input(*wait);
    // Held since the previous poll: not a new press.
    release_everything();
    input.keys[DIK_RETURN] = true;
    input.next_frame();
    offer_input(*wait);
    // A trigger held: the pad's buttons are read as something else.
    release_everything();
    input.triggers = 1;
    input.pad[0] = true;
    offer_input(*wait);
    input.triggers = 0;
    // Another node took this sub-step's input.
    input_state = {};
    wait->on_input(input_state);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(shell.sounds.empty());
    EXPECT_TRUE(is_owned(*wait));
}

TEST_F(ClickWait, AFilterAnsweringFalseDropsItWithoutItsContinuation)
{
    bool keep = true;
    std::weak_ptr<Interface::click_wait_t> weak = make_wait([&keep](const inputter::state_t&) { return keep; });
    offer_input(*weak.lock());
    EXPECT_FALSE(weak.expired());
    keep = false;
    input.keys[DIK_RETURN] = true;
    offer_input(*weak.lock());
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(shell.sounds.empty()) << "the filter wins over a press";
}

TEST_F(ClickWait, ItEndsSilentlyWhenItsTimeRunsOutInRunningTime)
{
    std::weak_ptr<Interface::click_wait_t> weak = make_wait({}, 0.25);
    advancer::state_t state;
    state.dt = 0.2;
    state.running = true;
    state.advancing = false; // held: the time counts, the wait stays
    weak.lock()->advance(state);
    weak.lock()->advance(state);
    EXPECT_FALSE(weak.expired());
    EXPECT_NEAR(weak.lock()->time_left, -0.15, 1e-12);
    state.running = false; // not running: no time passes, but it may end
    state.advancing = true;
    weak.lock()->advance(state);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(shell.sounds.empty());
}

TEST_F(ClickWait, TheCoresTeardownRunsNoContinuation)
{
    std::weak_ptr<Interface::click_wait_t> weak = make_wait();
    suicider::flush(mode->owned_nodes);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(ends, 0);
}

TEST_F(ClickWait, TheManualAlsoClosesOnF2AndNeverByTime)
{
    const std::shared_ptr<Interface::manual_t> manual = facade->impl->cockpit->open_manual([this] { ++ends; });
    EXPECT_EQ(manual->time_left, std::numeric_limits<double>::max());
    EXPECT_FALSE(manual->keep_waiting);
    EXPECT_EQ(static_cast<inputter::node_t&>(*manual).priority, static_cast<std::int32_t>(0x80000003u));
    input.keys[0x3C] = true; // F2, held since the manual opened
    input.next_frame();
    offer_input(*manual);
    EXPECT_EQ(ends, 0);
    release_everything();
    input.keys[0x3C] = true;
    offer_input(*manual);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});

    // The plain wait does not know F2.
    release_everything();
    input.keys[0x3C] = true;
    const auto wait = make_wait();
    offer_input(*wait);
    EXPECT_EQ(ends, 1);
}

TEST_F(ClickWait, TheManualsGuideIsDrawnByTheCoreWhileTheManualLives)
{
    std::weak_ptr<Interface::manual_t::drawer_t> drawer;
    {
        const auto manual = facade->impl->cockpit->open_manual({});
        drawer = manual->drawer;
        const draw::node_t& node = *manual->drawer;
        EXPECT_EQ(node.priority(), 0x7fff800f);
        EXPECT_EQ(node.depth(), 1.0f);
        EXPECT_TRUE(manual->drawer->shown);
        EXPECT_FALSE(manual->drawer->fading) << "shown at once";
        EXPECT_EQ(manual->drawer->alpha, 1.0);
        bool listed = false;
        mode->draws.for_each([&](draw::node_t& one) { listed = listed || &one == &node; });
        EXPECT_TRUE(listed);
        input.keys[DIK_ESCAPE] = true;
        offer_input(*manual);
    }
    step();
    EXPECT_TRUE(drawer.expired()) << "the draw container holds it weakly";
}

TEST_F(ClickWait, ThePresentationPortOpensTheManualOfAPresentation)
{
    Interface::install_presentation();
    const std::shared_ptr<void> opened = battle::presentation_port().open_manual(*facade);
    battle::install_presentation_port(nullptr);
    ASSERT_NE(opened, nullptr);
    bool owned = false;
    for (const auto& [part, keeper] : mode->owned_nodes)
        owned = owned || dynamic_cast<const Interface::manual_t*>(part) != nullptr;
    EXPECT_TRUE(owned);
    EXPECT_EQ(battle::presentation_port().open_manual(*facade), nullptr) << "the null presentation opens nothing";
}

} // namespace
