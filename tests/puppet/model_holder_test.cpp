// The model holder on data-tool meshes over the null device: turning at both rates, fades worked
// out from the motions shown before, repeats counted by end events, locators and the history.
#include "support/angles.h"
#include "d3d_app_fixture.h"
#include "device/d3d/mesh/d3dobject.h"
#include "device/d3d/mesh/skinning_pool.h"
#include "meshes/mesh_source.h"
#include "puppet_node.h"
#include "scene/puppet/make_holder.h"
#include "scene/puppet/model_holder.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <limits>

namespace orvane::test {
namespace {

using puppet::model_t;

// A quad in the frame Body with a frame Hand above it; STAND 1 s, RUN 0.5 s, ATTACK0 0.8 s.
constexpr std::string_view walker_source = R"(frame Body
mesh Quad
material grey 0.5 0.5 0.5 1
vertex -1 0 0 0 0 -1
vertex -1 2 0 0 0 -1
vertex 1 2 0 0 0 -1
vertex 1 0 0 0 0 -1
face 0 0 1 2
face 0 0 2 3
frame Hand Body
translate 1 2 0
ticks 30
set STAND
key Body rotation 0 1 0 0 0
key Body rotation 30 1 0 0 0
set RUN
key Body rotation 0 1 0 0 0
key Body rotation 15 1 0 0 0
set ATTACK0
key Body rotation 0 1 0 0 0
key Body rotation 24 1 0 0 0
)";

class PuppetModelHolder : public d3d_app_test {
protected:
    void SetUp() override
    {
        d3d_app_test::SetUp();
        scene::model_layer() = {};
        const std::string x = tools::mesh_model_from_text(walker_source, "walker.mesh");
        write("walker.x", std::vector<std::uint8_t>(x.begin(), x.end()));
        holder = make(false);
        ASSERT_NE(holder->model(), nullptr);
    }
    void TearDown() override
    {
        holder.reset();
        d3d::wait_skinning_jobs();
        EXPECT_TRUE(scene::model_layer().registry.empty()) << "a test left a model alive";
        d3d_app_test::TearDown();
        scene::model_layer() = {};
    }

    std::unique_ptr<model_t> make(bool fast_turn)
    {
        return std::make_unique<model_t>(puppet::load_model_file(file("walker.x"), 1), fast_turn);
    }
    D3DObject& mesh() const { return *holder->model()->mesh; }
    // Advances in the node's fine steps of 0.02 s.
    void advance(double seconds)
    {
        for (int i = 0; i < int(std::lround(seconds / 0.02)); ++i)
            holder->advance(0.02);
    }
    void place(std::uint32_t colour = 0xFFFFFFFF)
    {
        const float position[3] = {3, 0, 4};
        const float scale[2] = {1, 1};
        const float extra[3] = {0, 0, std::numeric_limits<float>::quiet_NaN()};
        holder->place(nullptr, position, scale, extra, colour);
    }

    std::unique_ptr<model_t> holder;
};

// Steps of 0.02 s until the yaw snaps onto the direction.
int steps_to_turn(model_t& turning, float from, float to)
{
    turning.direction = from;
    turning.snap_direction();
    turning.advance(0.02);
    turning.direction = to;
    int steps = 0;
    float before = from;
    while (turning.yaw() != to && steps < 1000) {
        turning.advance(0.02);
        EXPECT_LT(std::fabs(turning.yaw() - to), std::fabs(before - to) + 1e-6f) << "closing in, step " << steps;
        before = turning.yaw();
        ++steps;
    }
    return steps;
}

TEST_F(PuppetModelHolder, TurnsInFineStepsAndSnaps)
{
    // Each step closes 10 % (rate 5) or 20 % (rate 10) of the angle left; the snap comes once
    // less than 0.1 degree is left: (pi/2) * 0.9^n < 0.0017453 from n = 65, 0.8^n from n = 31.
    EXPECT_EQ(steps_to_turn(*holder, 0, pi / 2), 65);
    auto fast = make(true);
    EXPECT_EQ(steps_to_turn(*fast, 0, pi / 2), 31);
    // Across 0 the shorter way: never beyond either end.
    holder->direction = 0.1f;
    holder->snap_direction();
    holder->advance(0.02);
    holder->direction = -0.1f;
    for (int i = 0; i < 60 && holder->yaw() != -0.1f; ++i) {
        holder->advance(0.02);
        EXPECT_LE(holder->yaw(), 0.1f);
        EXPECT_GE(holder->yaw(), -0.1f);
    }
    EXPECT_EQ(holder->yaw(), -0.1f);
}

TEST_F(PuppetModelHolder, LengthsOfSetsAndOfMissingNames)
{
    EXPECT_DOUBLE_EQ(holder->motion_length("STAND"), 1.0);
    EXPECT_DOUBLE_EQ(holder->label_length("ATTACK0"), 0.8);
    EXPECT_EQ(holder->find_model_animation("FLY").index, -1);
    EXPECT_FALSE(holder->play("FLY", false));
    ASSERT_TRUE(holder->play("RUN", false));
    // A missing name gives the period of the set playing.
    EXPECT_DOUBLE_EQ(holder->motion_length("FLY"), 0.5);
}

TEST_F(PuppetModelHolder, SetsAlternateTracksFromTrackOne)
{
    ASSERT_TRUE(holder->play("STAND", false));
    EXPECT_EQ(mesh().track, 1u);
    advance(0.5);
    ASSERT_TRUE(holder->play("RUN", false));
    EXPECT_EQ(mesh().track, 0u);
}

TEST_F(PuppetModelHolder, FadesWorkedOutFromWhatWasShown)
{
    ASSERT_TRUE(holder->play("STAND", false));
    advance(0.2);
    // Shown 0.2 s: 90 % of that.
    EXPECT_NEAR(holder->transition_time(holder->find_model_animation("RUN")), 0.18, 1e-6);
    advance(0.6);
    ASSERT_TRUE(holder->play("RUN", false)); // STAND shown 0.8 s: a fade of 0.25 s
    advance(0.04);
    // RUN replaced 0.04 s into it: the fade starts from STAND at 0.8 s, for 90 % of what it had
    // left (0.2 s).
    const double fade = holder->transition_time(holder->find_model_animation("ATTACK0"));
    EXPECT_NEAR(fade, 0.18, 1e-6);
    EXPECT_EQ(mesh().current_set, holder->find_model_animation("STAND").index);
    EXPECT_NEAR(holder->history()[1].elapsed, 0.8, 1e-6);
    EXPECT_NEAR(holder->history()[0].elapsed, 0.04, 1e-6);
}

TEST_F(PuppetModelHolder, AFirstMotionReplacedAtOnceFadesByItsOwnTime)
{
    ASSERT_TRUE(holder->play("STAND", false));
    advance(0.06);
    EXPECT_NEAR(holder->transition_time(holder->find_model_animation("RUN")), 0.9 * 0.06, 1e-6);
}

TEST_F(PuppetModelHolder, PlayTimesCountsEndEvents)
{
    ASSERT_TRUE(holder->play_times("ATTACK0", 0, 0));
    // Count 0 shows the end pose and stops at the first end event, at once.
    EXPECT_FALSE(holder->playing());
    EXPECT_EQ(mesh().event_callback, nullptr);
    EXPECT_EQ(mesh().flags & D3DObject::animation_mode_mask, D3DObject::animation_once);

    ASSERT_TRUE(holder->play_times("RUN", 0, 2));
    advance(0.9);
    EXPECT_TRUE(holder->playing());
    advance(0.1);
    EXPECT_FALSE(holder->playing()); // the second end event, a step before 1 s
    EXPECT_FALSE(holder->play_times("FLY", 0, 1));
}

TEST_F(PuppetModelHolder, TheHistoryKeepsTheLastTenStarts)
{
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(holder->play(i % 2 ? "RUN" : "STAND", false));
    EXPECT_EQ(holder->history().size(), model_t::history_size);
    EXPECT_EQ(holder->history().front().animation.index, holder->find_model_animation("RUN").index);
}

TEST_F(PuppetModelHolder, LocatorsFollowTheirFrameWhileTheNodeLives)
{
    holder->direction = 0;
    place();
    auto node_alive = std::make_shared<int>(0);
    const std::shared_ptr<puppet::implement_t> owner(node_alive, reinterpret_cast<puppet::implement_t*>(node_alive.get()));
    EXPECT_EQ(holder->locate(owner, "Nose"), nullptr);
    auto hand = holder->locate(owner, "Hand");
    ASSERT_NE(hand, nullptr);
    // Turned by pi about the vertical: the hand at (1, 2, 0) lands at (3 - 1, 2, 4).
    const D3DXVECTOR3 at = hand->position();
    EXPECT_NEAR(at.x, 2, 1e-4);
    EXPECT_NEAR(at.y, 2, 1e-4);
    EXPECT_NEAR(at.z, 4, 1e-4);
    D3DXVECTOR3 scale, translation;
    D3DXQUATERNION rotation;
    EXPECT_TRUE(hand->decompose(scale, rotation, translation));
    EXPECT_NEAR(translation.x, 2, 1e-4);
}

TEST_F(PuppetModelHolder, ALocatorOfADeadNodeAnswersTheDefaults)
{
    place();
    std::unique_ptr<puppet::locater_t> hand;
    {
        auto node_alive = std::make_shared<int>(0);
        hand = holder->locate(std::shared_ptr<puppet::implement_t>(node_alive, nullptr), "Hand");
        ASSERT_NE(hand, nullptr);
    }
    const D3DXMATRIX world = hand->matrix();
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    EXPECT_EQ(std::memcmp(&world, &identity, sizeof world), 0);
    const D3DXVECTOR3 scale = hand->scale();
    EXPECT_EQ(scale, D3DXVECTOR3(1, 1, 1));
    D3DXVECTOR3 s, t;
    D3DXQUATERNION r;
    EXPECT_FALSE(hand->decompose(s, r, t));
    EXPECT_EQ(r, D3DXQUATERNION(0, 0, 0, 1));
}

TEST_F(PuppetModelHolder, AlphaReachesTheVerticesAndTheDrawnFlag)
{
    ASSERT_EQ(holder->model()->flags & scene::CModel::drawn, 0);
    place(0x80FFFFFF);
    EXPECT_NE(holder->model()->flags & scene::CModel::drawn, 0)
        << "drawn from its placing on, before the field's passes of the same frame";
    const auto* container = static_cast<const D3DMesh*>(mesh().root->pMeshContainer);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->alpha, 0x80);
    place(0x00FFFFFF);
    EXPECT_EQ(holder->model()->flags & scene::CModel::drawn, 0) << "and not once faded out";
    puppet_node_t node;
    render::params_t params;
    params.pass = 1;
    holder->render(params, 128, node);
    EXPECT_NE(holder->model()->flags & scene::CModel::drawn, 0);
    holder->render(params, 0, node);
    EXPECT_EQ(holder->model()->flags & scene::CModel::drawn, 0);
    EXPECT_EQ(holder->model()->flags & scene::CModel::animated, 0);
}

TEST_F(PuppetModelHolder, AMeshThatDoesNotLoadGivesAnInertHolderAndOneLine)
{
    auto inert = puppet::make_holder('M', "no_such_mesh", false, 0, 0, nullptr);
    EXPECT_FALSE(inert->play("STAND", false));
    EXPECT_EQ(inert->motion_length("STAND"), 0);
    EXPECT_EQ(inert->locate({}, "Hand"), nullptr);
    inert->advance(0.02);
    const std::string log = log_text();
    const std::string line = "puppet::load_model: no_such_mesh does not load.";
    ASSERT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos);
}

TEST_F(PuppetModelHolder, TheSampleGolemPlaysItsMotionsAndLocatesItsHand)
{
    std::ifstream in(ORVANE_SAMPLE_DATA "/game00/mesh/unit/golem.mesh", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string x = tools::mesh_model_from_text(text.str(), "golem.mesh");
    write("golem.x", std::vector<std::uint8_t>(x.begin(), x.end()));
    model_t golem(puppet::load_model_file(file("golem.x"), 1), false);
    ASSERT_NE(golem.model(), nullptr);
    EXPECT_DOUBLE_EQ(golem.motion_length("STAND"), 1.0);
    EXPECT_DOUBLE_EQ(golem.motion_length("RUN"), 0.5);
    EXPECT_DOUBLE_EQ(golem.motion_length("ATTACK0"), 0.8);
    ASSERT_TRUE(golem.play_times("ATTACK0", 0, 1));
    const float position[3] = {0, 0, 0};
    const float scale[2] = {1, 1};
    const float extra[3] = {0, 0, 0};
    golem.place(nullptr, position, scale, extra, 0xFFFFFFFF);
    auto node_alive = std::make_shared<int>(0);
    auto hand = golem.locate(std::shared_ptr<puppet::implement_t>(node_alive, nullptr), "Hand");
    ASSERT_NE(hand, nullptr);
    const D3DXVECTOR3 rest = hand->position();
    // Turned to face -z, the arm on the golem's right reaches to -x.
    EXPECT_NEAR(rest.x, -1.4f, 1e-3);
    EXPECT_NEAR(rest.y, 1.2f, 1e-3);
    for (int i = 0; i < 17; ++i)
        golem.advance(0.02);
    golem.place(nullptr, position, scale, extra, 0xFFFFFFFE);
    EXPECT_GT(hand->position().y, rest.y + 0.3f) << "the arm raised in the swing";
    for (int i = 0; i < 30; ++i)
        golem.advance(0.02);
    EXPECT_FALSE(golem.playing());
}

} // namespace
} // namespace orvane::test
