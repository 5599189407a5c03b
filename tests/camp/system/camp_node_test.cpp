#include "camp/camp_fixture.h"

#include "battle/system/party/active_player.h"
#include "camp/system/switch_port.h"
#include "camp/system/process_advancer.h"
#include "core/advancer.h"

#include <stdexcept>

namespace orvane::camp::test {
namespace {

class CampNodes : public CampTest {
protected:
    void SetUp() override { ASSERT_TRUE(open_with_node(true, true)); camp = running_camp(); }
    void TearDown() override
    {
        camp.reset();
        CampTest::TearDown();
    }

    std::shared_ptr<system_t> camp;
};

TEST_F(CampNodes, PathKeepsOnlyLiveAncestors)
{
    auto root = attach_node(*camp);
    auto middle = pre_shared::make_pre_shared<fake_node_t>(*camp, root->path);
    auto leaf = pre_shared::make_pre_shared<fake_node_t>(*camp, middle->path);
    ASSERT_EQ(leaf->path.size(), 3u);
    EXPECT_EQ(leaf->path.back().lock(), leaf);

    middle.reset();
    auto child = pre_shared::make_pre_shared<fake_node_t>(*camp, leaf->path);
    ASSERT_EQ(child->path.size(), 3u);
    EXPECT_EQ(child->path[0].lock(), root);
    EXPECT_EQ(child->path[1].lock(), leaf);
    EXPECT_EQ(child->path[2].lock(), child);
    EXPECT_EQ(child->io, camp->io.get());
    EXPECT_EQ(child->facility, camp->facility.get());
    root->suicide();
}

TEST_F(CampNodes, NearestLiveNodeIsTheNodeWhileItLives)
{
    auto root = pre_shared::make_pre_shared<fake_node_t>(*camp, node_path_t{});
    auto leaf = pre_shared::make_pre_shared<fake_node_t>(*camp, root->path);
    EXPECT_EQ(nearest_live_node(*leaf), leaf);
    // A path whose own entry has gone (a node inside its teardown) answers its live ancestor.
    fake_node_t copy_of_path(std::weak_ptr<node_t>(), *camp, leaf->path);
    leaf.reset();
    EXPECT_EQ(nearest_live_node(copy_of_path), root);
    root.reset();
    EXPECT_EQ(nearest_live_node(copy_of_path), nullptr);
}

TEST_F(CampNodes, AttachHandsTheNodeToTheCoreOnce)
{
    auto node = pre_shared::make_pre_shared<fake_node_t>(*camp, node_path_t{});
    const std::size_t owned = camp->owned_nodes.size();
    node->attach(false);
    EXPECT_EQ(camp->owned_nodes.size(), owned);
    node->attach(true);
    EXPECT_EQ(camp->owned_nodes.size(), owned + 1);
    std::weak_ptr<fake_node_t> watched = node;
    node.reset();
    EXPECT_FALSE(watched.expired());
    EXPECT_TRUE(watched.lock()->suicide());
    EXPECT_TRUE(watched.expired());
}

TEST_F(CampNodes, LastNodeSwallowsInputOnlyWithTheWindowFocused)
{
    for (const bool focused : {true, false}) {
        SCOPED_TRACE(focused);
        if (!camp_holder().body) {
            ASSERT_TRUE(open_with_node(true, true));
            camp = running_camp();
        }
        auto& maker = *camp->state_maker;
        maker.foreground = focused;
        maker.input_hold = 0;
        maker.suppress_input = false;
        inputter::state_t input;
        input.fresh_input = true;
        maker.current_state = &input;

        auto extra = attach_node(*camp);
        first_node.lock()->suicide();
        EXPECT_EQ(maker.input_hold, 0.0);
        EXPECT_TRUE(input.fresh_input);
        extra->suicide();
        extra.reset();
        EXPECT_EQ(detail::live_node_count(), 0);
        EXPECT_EQ(maker.input_hold, focused ? 0.25 : 0.0);
        EXPECT_EQ(maker.suppress_input, focused);
        EXPECT_FALSE(input.fresh_input);
        maker.current_state = nullptr;
        camp.reset();
        EXPECT_EQ(camp_holder().body->Draw(), 0);
    }
}

class recording_listener_t : public on_switch_player_t {
public:
    void on_switch_player(std::int32_t member) override
    {
        heard.push_back(member);
        if (on_heard)
            on_heard();
    }

    std::vector<std::int32_t> heard;
    std::function<void()> on_heard;
};

class CampSwitch : public CampNodes {
protected:
    void SetUp() override
    {
        CampNodes::SetUp();
        battle::install_party_switch_port(&port);
    }
    void TearDown() override
    {
        battle::install_party_switch_port(nullptr);
        CampNodes::TearDown();
    }

    party_switch_port_t port;
};

TEST_F(CampSwitch, MemberSwitchReachesLiveListenersAndErasesDeadOnes)
{
    auto first = std::make_shared<recording_listener_t>();
    auto dying = std::make_shared<recording_listener_t>();
    camp->switch_listeners.push_back(first);
    camp->switch_listeners.push_back(dying);
    dying.reset();
    EXPECT_EQ(camp->switch_listeners.size(), 2u);

    EXPECT_TRUE(battle::set_active_player(7, 0, false).ok);
    EXPECT_EQ(first->heard, std::vector<std::int32_t>{7});
    EXPECT_EQ(camp->switch_listeners.size(), 1u);
}

TEST_F(CampSwitch, ListenerMayCloseTheCamp)
{
    auto closer = std::make_shared<recording_listener_t>();
    auto after = std::make_shared<recording_listener_t>();
    closer->on_heard = [this] {
        first_node.lock()->suicide();
        camp.reset();
        camp_holder().body->Draw();
    };
    camp->switch_listeners.push_back(closer);
    camp->switch_listeners.push_back(after);
    EXPECT_TRUE(battle::set_active_player(3, 0, false).ok);
    EXPECT_FALSE(camp_holder().body);
    EXPECT_EQ(closer->heard, std::vector<std::int32_t>{3});
    EXPECT_EQ(after->heard, std::vector<std::int32_t>{3});
}

TEST(CampSwitchPort, AnswersNullWithoutACamp)
{
    party_switch_port_t port;
    EXPECT_EQ(port.camp_observers(), nullptr);
}

// A node that registers itself with its core's advance list before its constructor fails.
class failing_node_t : public camp::node_t, public advancer::node_t {
public:
    failing_node_t(const std::shared_ptr<failing_node_t>& self, system_t& system, const node_path_t& path)
        : camp::node_t(self, system, path)
    {
        system.advancers.add(std::shared_ptr<advancer::node_t>(self, this));
        throw std::runtime_error("menu failed");
    }
    void advance(const advancer::state_t& /*state*/) override {}
};

TEST_F(CampNodes, ThrowingConstructorLeavesOnlyAnExpiredEntry)
{
    const std::int32_t live = detail::live_node_count();
    EXPECT_THROW(pre_shared::make_pre_shared<failing_node_t>(*camp, first_node.lock()->path), std::runtime_error);
    EXPECT_EQ(detail::live_node_count(), live);
    EXPECT_TRUE(camp->advancers.empty());

    // Emptiness dropped the expired entry; one more made the same way is dropped by the next add.
    EXPECT_THROW(pre_shared::make_pre_shared<failing_node_t>(*camp, node_path_t{}), std::runtime_error);
    EXPECT_EQ(camp->advancers.count(), 1u);
    auto kept = std::make_shared<process_advancer_t>(nullptr, false);
    camp->advancers.add(kept);
    EXPECT_EQ(camp->advancers.count(), 1u);
}

} // namespace
} // namespace orvane::camp::test
