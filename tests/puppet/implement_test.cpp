// The animation node over fixture stores: motions as timelines of events and parts, their ends,
// the passive choice with its priorities, after-poses and forced restarts, fine steps, and
// duplicates; on a recording holder and on the real sprite, model and character holders.
#include "puppet_fixture.h"
#include "store_fixture.h"

#include "core/has_3d.h"
#include "device/d3d/passes/render_pass_3d.h"
#include "scene/puppet/articulated_holder.h"
#include "scene/puppet/implement.h"
#include "scene/puppet/model_holder.h"
#include "scene/puppet/timing.h"

#include <gtest/gtest.h>

#include <fstream>

namespace orvane::test {
namespace {

using puppet::implement_t;

// One sub-step of a running core.
void run_step(implement_t& node, double dt)
{
    advancer::state_t state;
    state.running = true;
    state.dt = state.advance_dt = dt;
    node.advance(state);
}

class PuppetNode : public testing::Test {
protected:
    void TearDown() override { remove_puppet_document(); }

    // A node of the sprite kind around the recording holder, with BASIC and STAND.
    std::shared_ptr<implement_t> make(std::string_view json, bool passives = true)
    {
        write_puppet_document(json);
        auto made = std::make_unique<script_holder_t>();
        made->lengths = lengths;
        holder = made.get();
        auto node = std::make_shared<implement_t>(nullptr, nullptr, nullptr, 'S', string_t("rat"), 2.0f,
                                                  std::move(made), passives);
        return node;
    }
    // Records callback events in the holder's log.
    void record_events(implement_t& node)
    {
        node.owner = reinterpret_cast<puppet::puppet_t*>(&owner_token);
        node.event_handler = [this](puppet::puppet_t&, std::int32_t id, double) { holder->calls << "event " << id << ';'; };
    }

    std::map<std::string, double> lengths{{"STAND", 1}, {"ATTACK0", 0.4}, {"HIT", 0.2}, {"GUARD", 1}};
    script_holder_t* holder = nullptr;
    int owner_token = 0;
};

TEST_F(PuppetNode, ShowsStandAtARandomPhaseAndFallsBackToBasic)
{
    auto node = make(R"({"s": {}})");
    EXPECT_EQ(holder->take(), "play BASIC random;stop;play STAND random;");
    EXPECT_EQ(node->current_passive()->name.view(), "STAND");
    EXPECT_EQ(node->priority, INT_MAX - 5);
    EXPECT_EQ(node->depth(), 1.0f);
    // Without a STAND animation, BASIC shows.
    lengths = {{"BASIC", 1}};
    auto plain = make(R"({"s": {}})");
    EXPECT_EQ(holder->take(), "play BASIC random;play STAND random;play BASIC random;");
    EXPECT_EQ(plain->current_passive()->name.view(), "BASIC");
    // Neither: the node idles with the holder stopped.
    lengths = {};
    auto idle = make(R"({"s": {}})");
    EXPECT_EQ(holder->take(), "play BASIC random;stop;play STAND random;stop;");
    EXPECT_EQ(idle->current_passive(), nullptr);
    EXPECT_EQ(idle->playing(), nullptr);
}

TEST_F(PuppetNode, APlayedMotionAppliesItsFirstPartAtOnceAndReturnsToThePassive)
{
    auto node = make(R"({"s": {"rat": {"ATTACK0": {"_A": [[10, 1, "ATTACK0"]], "_H": 0.1, "_D": 0.3}}}})");
    holder->take();
    const implement_t::play_result_t played = node->play(string_t("ATTACK0"), false, 0);
    EXPECT_TRUE(played.started);
    EXPECT_EQ(holder->take(), "times ATTACK0 0 1;");
    ASSERT_NE(played.timing, nullptr);
    EXPECT_EQ(played.timing->hit, 0.1);
    EXPECT_EQ(played.timing->end, 0.3);
    EXPECT_EQ(played.timing->length, 0.4);
    EXPECT_EQ(node->motion_length(string_t("ATTACK0")), 0.4);
    EXPECT_EQ(node->current_passive(), nullptr);
    run_step(*node, 0.39);
    EXPECT_EQ(holder->take(), "");
    run_step(*node, 0.02);
    EXPECT_EQ(holder->take(), "play STAND random;");
    EXPECT_EQ(node->current_passive()->name.view(), "STAND");
}

TEST_F(PuppetNode, EventsFireBeforePartsOfTheSameTimeAndInDataOrder)
{
    auto node = make(R"({"s": {"rat": {"HOP": {"_A": [[9, 0.1, "HIT"], [10, 1, "ATTACK0"]],
        "_E": [[1, 0.1, 2], [1, 0, 1], [1, 0.1, 3]]}}}})");
    record_events(*node);
    holder->take();
    node->play(string_t("HOP"), false, 0);
    EXPECT_EQ(holder->take(), "event 1;play HIT;");
    run_step(*node, 0.1);
    EXPECT_EQ(holder->take(), "event 2;event 3;times ATTACK0 0 1;");
}

TEST_F(PuppetNode, OneStepAppliesEveryEntryItReachesAndTheEnd)
{
    auto node = make(R"({"s": {"rat": {"HOP": [[9, 0.1, "HIT"], [9, 0.1, "GUARD"], [10, 1, "HIT"]]}}})");
    holder->take();
    node->play(string_t("HOP"), false, 0);
    run_step(*node, 5);
    EXPECT_EQ(holder->take(), "play HIT;play GUARD;times HIT 0 1;play STAND random;");
}

TEST_F(PuppetNode, AMinimumTimeKeepsTheLastPartShowing)
{
    auto node = make(R"({"s": {}})");
    holder->take();
    node->play(string_t("HIT"), false, 1.0);
    run_step(*node, 0.5);
    EXPECT_EQ(holder->take(), "times HIT 0 1;");
    EXPECT_TRUE(node->playing()->finished);
    run_step(*node, 0.49);
    EXPECT_EQ(holder->take(), "");
    run_step(*node, 0.02);
    EXPECT_EQ(holder->take(), "play STAND random;");
}

TEST_F(PuppetNode, AMotionThatCannotStartGoesBackToThePassive)
{
    auto node = make(R"({"s": {}})");
    holder->take();
    const auto played = node->play(string_t("MISSING"), false, 0);
    EXPECT_FALSE(played.started);
    EXPECT_EQ(played.timing->length, puppet::next_up(0.0));
    EXPECT_EQ(holder->take(), "times MISSING 0 1;play STAND random;");
    EXPECT_EQ(node->current_passive()->name.view(), "STAND");
    run_step(*node, 0.1);
    EXPECT_EQ(holder->take(), "");
    // Events alone: they fire, and the choice runs when nothing starts.
    node.reset();
    auto events = make(R"({"s": {"rat": {"CALL": {"_E": [[1, 0, 4], [1, 0.5, 5]]}}}})");
    record_events(*events);
    holder->take();
    EXPECT_FALSE(events->play(string_t("CALL"), false, 0).started);
    EXPECT_EQ(holder->take(), "event 4;play STAND random;");
}

TEST_F(PuppetNode, PassiveRequests)
{
    auto node = make(R"({"s": {}})");
    holder->take();
    struct note_t final : puppet::passive_object_t {
        std::unique_ptr<passive_object_t> clone() const override { return std::make_unique<note_t>(); }
    } note;
    auto guard = node->add_passive(string_t("GUARD"), nullptr, 5, false);
    EXPECT_EQ(holder->take(), "play GUARD;");
    // An equal request is the same one, whatever its callback object.
    EXPECT_EQ(node->add_passive(string_t("GUARD"), nullptr, 5, false), guard);
    EXPECT_EQ(node->add_passive(string_t("GUARD"), &note, 5, false), guard);
    EXPECT_NE(node->add_passive(string_t("GUARD"), nullptr, 4, true), guard);
    EXPECT_NE(node->add_passive(string_t("GUARD"), nullptr, 4, false), guard);
    // An empty name answers a live handle that requests nothing.
    auto dummy = node->add_passive(string_t(), nullptr, 9, false);
    EXPECT_NE(dummy, nullptr);
    holder->take();
    // A forced choice restarts the unchanged passive; an unforced one leaves it.
    node->restore_passive(false);
    EXPECT_EQ(holder->take(), "");
    node->restore_passive(true);
    EXPECT_EQ(holder->take(), "play GUARD;");
    // Dropping the request: the next step chooses again.
    guard.reset();
    run_step(*node, 0.01);
    EXPECT_EQ(holder->take(), "play STAND random;");
}

TEST_F(PuppetNode, APassiveAddedWhileAMotionPlaysWaitsForItsEnd)
{
    auto node = make(R"({"s": {}})");
    holder->take();
    node->play(string_t("ATTACK0"), false, 0);
    auto guard = node->add_passive(string_t("GUARD"), nullptr, 5, false);
    EXPECT_EQ(holder->take(), "times ATTACK0 0 1;");
    run_step(*node, 0.5);
    EXPECT_EQ(holder->take(), "play GUARD;");
}

TEST_F(PuppetNode, TheAfterPoseShowsForATenthOfASecondAfterTheMotion)
{
    auto node = make(R"({"s": {"rat": {"ATTACK0": {"_A": [[10, 1, "ATTACK0"]], "_V": "GUARD"}}}})");
    holder->take();
    node->play(string_t("ATTACK0"), false, 0);
    run_step(*node, 0.3); // the keeper does not count while the motion plays
    run_step(*node, 0.15);
    EXPECT_EQ(holder->take(), "times ATTACK0 0 1;play GUARD;");
    EXPECT_EQ(node->current_passive()->name.view(), "GUARD");
    run_step(*node, 0.06);
    EXPECT_EQ(holder->take(), "");
    run_step(*node, 0.05); // 0.1 s after the end: the keeper lets it go
    EXPECT_EQ(holder->take(), "play STAND random;");
}

TEST_F(PuppetNode, FineStepsForHoldersThatAskForThem)
{
    auto node = make(R"({"s": {}})");
    holder->fine = true;
    run_step(*node, 0.05);
    EXPECT_EQ(holder->steps, (std::vector<double>{0.05 / 3, 0.05 / 3, 0.05 / 3}));
    holder->steps.clear();
    run_step(*node, 0.02);
    EXPECT_EQ(holder->steps, (std::vector<double>{0.02}));
    holder->steps.clear();
    holder->fine = false;
    run_step(*node, 0.05);
    EXPECT_EQ(holder->steps, (std::vector<double>{0.05}));
    // A paused core moves nothing.
    holder->steps.clear();
    advancer::state_t paused;
    paused.dt = 0.05;
    node->advance(paused);
    EXPECT_TRUE(holder->steps.empty());
}

TEST_F(PuppetNode, TheSampleUnitsPlayWithTheirKeyTimes)
{
    std::ifstream in(ORVANE_SAMPLE_DATA "/game00/data/btPuppet.json", std::ios::binary);
    std::stringstream json;
    json << in.rdbuf();
    lengths = {{"STAND", 1}, {"ATTACK0", 0.8}};
    auto node = make(json.str());
    const auto played = node->play(string_t("ATTACK0"), false, 0);
    EXPECT_TRUE(played.started);
    EXPECT_EQ(played.timing->lead, 0.1);
    EXPECT_EQ(played.timing->hit, 0.25 + 0.1);
    EXPECT_EQ(played.timing->end, 0.5 + 0.1);
    EXPECT_EQ(played.timing->length, 0.8);
}

// The real holders.
class PuppetNodeHolders : public puppet_sprite_test {
protected:
    void TearDown() override
    {
        remove_puppet_document();
        puppet_sprite_test::TearDown();
    }
    std::shared_ptr<implement_t> make(std::unique_ptr<puppet::holder_t> holder, std::string_view json = R"({"s": {}})")
    {
        write_puppet_document(json);
        return std::make_shared<implement_t>(nullptr, nullptr, nullptr, 'S', string_t("rat"), 2.0f, std::move(holder),
                                             true);
    }
};

TEST_F(PuppetNodeHolders, RestingMotionsThatEndAtOnceRestartOnceAStep)
{
    sprite_file_builder file;
    file.cells = {{0, 1, 0, 0, 16, 16, -8, -16}};
    file.animes = {{"ZERO", "p"}, {"ONE", "s50p1"}};
    auto sprite = std::make_unique<puppet::sprite_t>(0, built_sprite(file));
    ASSERT_EQ(sprite->label_length("ZERO"), 0);
    // STAND plays a label of no length once and restarts; BASIC names a missing label.
    auto node = make(std::move(sprite), R"({"s": {"rat": {"STAND": [[10, 1, "ZERO"]], "BASIC": [[10, 1, "NOPE"]]}}})");
    EXPECT_EQ(node->current_passive()->name.view(), "STAND");
    for (int index = 0; index < 1000; ++index)
        run_step(*node, 0.02);
    EXPECT_EQ(node->current_passive()->name.view(), "STAND");
    EXPECT_EQ(node->holder().motion_name().view(), "ZERO");
    // A played motion of no length returns to it, also within one step.
    EXPECT_TRUE(node->play(string_t("ZERO"), false, 0).started);
    run_step(*node, 0.02);
    EXPECT_EQ(node->current_passive()->name.view(), "STAND");
}

TEST_F(PuppetNodeHolders, SpriteDuplicatesShowTheSamePassiveAndOutliveTheirSource)
{
    auto node = make(sample_holder("rat"));
    auto guard = node->add_passive(string_t("RUN"), nullptr, 3, false);
    std::shared_ptr<implement_t> copy = node->duplicate();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->priority, 0);
    EXPECT_EQ(copy->current_passive(), guard);
    EXPECT_EQ(copy->holder().motion_name().view(), "RUN");
    node.reset();
    run_step(*copy, 0.5);
    EXPECT_TRUE(copy->holder().playing());
    guard.reset();
    run_step(*copy, 0.02);
    EXPECT_EQ(copy->current_passive()->name.view(), "STAND");
}

TEST_F(PuppetNodeHolders, ModelAndCharacterNodesHaveNoDuplicates)
{
    EXPECT_EQ(make(std::make_unique<puppet::model_t>(nullptr, false))->duplicate(), nullptr);
    EXPECT_EQ(make(std::make_unique<puppet::articulated_t>(1, nullptr))->duplicate(), nullptr);
    // Only model holders ask for fine steps.
    EXPECT_FALSE(sample_holder("rat")->needs_fine_steps());
    EXPECT_TRUE(puppet::model_t(nullptr, false).needs_fine_steps());
}

TEST_F(PuppetNodeHolders, DrawnThroughTheRenderContainerOfThe3DLayer)
{
    core::install_d3d_layer3d_port();
    core::has_3d_t part;
    auto made = std::make_unique<script_holder_t>();
    script_holder_t& holder = *made;
    auto node = make(std::move(made));
    node->base_position[0] = 1;
    node->offset[1] = 1; // lifted by its full height: not pulled toward the camera
    part.implement->renders.add(node);
    core::render_3d_pass(*part.implement, {}, {});
    EXPECT_EQ(holder.drawn, "place 1 2 0 2 2 ffffffff camera;p0 p1 p2 p3 p4 p5 p6 p7 ");
    core::install_layer3d_device_port(nullptr);
}

} // namespace
} // namespace orvane::test
