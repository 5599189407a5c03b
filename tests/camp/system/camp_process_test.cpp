#include "camp/camp_fixture.h"

#include "adv/scenario/nested_updates.h"
#include "app/window/window_services.h"
#include "camp/system/process_advancer.h"
#include "camp/system/sysmenu_care.h"
#include "ui/widget/globals.h"

namespace orvane::camp::test {
namespace {

// One camp sub-step of the advance nodes.
void advance_camp(system_t& system, double dt)
{
    advancer::state_t state;
    state.dt = dt;
    state.running = true;
    system.advancers.for_each([&](advancer::node_t& node) { node.advance(state); });
}

using CampProcess = CampTest;

TEST_F(CampProcess, OpensOnTopWithItsSettings)
{
    widget::default_row_colour = 0xFF123456;
    ASSERT_TRUE(open_with_node(true, true));
    EXPECT_EQ(stack_names(), "Camp");
    std::shared_ptr<system_t> camp = running_camp();
    ASSERT_TRUE(camp);
    EXPECT_TRUE(camp->draw_below);
    EXPECT_EQ(camp->fast_forward_factor(), 1.0);
    EXPECT_EQ(widget::default_row_colour, 0xFF000000u);
    EXPECT_TRUE(camp->io);
    EXPECT_FALSE(camp->io->in_dungeon());
}

TEST_F(CampProcess, ScenarioBeneathRunsOnTopOncePerSubStep)
{
    recording_process_t scenario("Script");
    ASSERT_TRUE(open_with_node(true, true));
    std::shared_ptr<system_t> camp = running_camp();
    advance_camp(*camp, 0.25);
    advance_camp(*camp, 0.125);

    ASSERT_EQ(scenario.updates.size(), 2u);
    EXPECT_EQ(scenario.updates[0].dt, 0.25);
    EXPECT_EQ(scenario.updates[1].dt, 0.125);
    for (const auto& update : scenario.updates) {
        EXPECT_TRUE(update.on_top);
        EXPECT_EQ(update.camp_update_flag, 0);
        EXPECT_EQ(update.nested, 1);
    }
    EXPECT_EQ(stack_names(), "Script,Camp");
    EXPECT_EQ(camp_holder().body->update_enabled, 1);
    EXPECT_EQ(camp_holder().body->refcount, 1);
    EXPECT_EQ(adv::nested_scenario_updates(), 0);
}

TEST_F(CampProcess, DungeonBeneathRunsInPlace)
{
    recording_process_t dungeon("Battle");
    ASSERT_TRUE(open_with_node(false, false));
    advance_camp(*running_camp(), 0.5);
    ASSERT_EQ(dungeon.updates.size(), 1u);
    EXPECT_EQ(dungeon.updates[0].dt, 0.5);
    EXPECT_FALSE(dungeon.updates[0].on_top);
    EXPECT_EQ(dungeon.updates[0].camp_update_flag, 1);
    EXPECT_EQ(dungeon.updates[0].nested, 0);
}

TEST_F(CampProcess, ScenarioFacilityRunsNothingBeneath)
{
    recording_process_t scenario("Script");
    recording_process_t dungeon("Battle");
    ASSERT_TRUE(open_with_node(true, false));
    std::shared_ptr<system_t> camp = running_camp();
    EXPECT_TRUE(camp->advancers.empty());
    advance_camp(*camp, 0.5);
    EXPECT_TRUE(scenario.updates.empty());
    EXPECT_TRUE(dungeon.updates.empty());
}

TEST_F(CampProcess, ProcessThatLeftTheStackDropsItsAdvancer)
{
    auto dungeon = std::make_unique<recording_process_t>("Battle");
    ASSERT_TRUE(open_with_node(false, false));
    std::shared_ptr<system_t> camp = running_camp();
    const std::size_t owned = camp->owned_nodes.size();
    dungeon.reset();
    advance_camp(*camp, 0.5);
    EXPECT_TRUE(camp->advancers.empty());
    EXPECT_EQ(camp->owned_nodes.size(), owned - 1);
    EXPECT_TRUE(camp_holder().body);
}

TEST_F(CampProcess, SecondOpenIsRefusedAndTheFirstCampLivesOn)
{
    recording_process_t scenario("Script");
    ASSERT_TRUE(open_with_node(true, true));
    std::shared_ptr<system_t> first = running_camp();

    auto second = std::make_shared<fake_facility_t>();
    EXPECT_EQ(open_camp_process(std::make_shared<data::io_t>(), second), -1);
    EXPECT_FALSE(open_camp(second));

    bool nested_answer = true;
    scenario.during_update = [&] { nested_answer = open_camp(second); };
    advance_camp(*first, 0.1);
    EXPECT_FALSE(nested_answer);

    EXPECT_EQ(running_camp(), first);
    EXPECT_EQ(camp_holder().body->refcount, 1);
    EXPECT_EQ(stack_names(), "Script,Camp");
    EXPECT_EQ(second.use_count(), 1);
    first.reset();
    EXPECT_TRUE(camp_holder().body->Draw());
}

TEST_F(CampProcess, ClosedFromInsideANestedScenarioUpdateEndsAfterItsOwnStep)
{
    recording_process_t scenario("Script");
    ASSERT_TRUE(open_with_node(false, true));
    std::weak_ptr<system_t> watched = running_camp();
    scenario.during_update = [] { camp_holder().body->Release(); };
    camp_holder().body->Update(0.1);
    EXPECT_EQ(scenario.updates.size(), 1u);
    EXPECT_FALSE(camp_holder().body);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(stack_names(), "Script");
    EXPECT_EQ(adv::nested_scenario_updates(), 0);
}

namespace {

// Reads the camp's io when the camp's teardown releases it.
class io_reading_node_t : public fake_node_t, public suicider::has_on_suicide {
public:
    using fake_node_t::fake_node_t;
    void on_suicide(bool teardown) override
    {
        if (teardown)
            io_alive_at_teardown = !camp_io.expired();
    }
    std::weak_ptr<io_t> camp_io;
    inline static bool io_alive_at_teardown = false;
};

} // namespace

TEST_F(CampProcess, ItsNodesAreReleasedWhileTheIoAndFacilityStillLive)
{
    io_reading_node_t::io_alive_at_teardown = false;
    auto facility = std::make_shared<fake_facility_t>([](system_t& system) {
        auto node = pre_shared::make_pre_shared<io_reading_node_t>(system, node_path_t{});
        node->camp_io = system.io;
        node->attach(true);
    });
    ASSERT_TRUE(open_camp(facility));
    facility.reset();
    camp_holder().body->Release();
    EXPECT_TRUE(io_reading_node_t::io_alive_at_teardown);
}

TEST_F(CampProcess, EndsAtTheDrawPassAfterItsLastNodeDied)
{
    ASSERT_TRUE(open_with_node(true, true));
    std::shared_ptr<system_t> camp = running_camp();
    auto second = attach_node(*camp);
    std::weak_ptr<system_t> watched = camp;
    camp.reset();

    first_node.lock()->suicide();
    EXPECT_TRUE(camp_holder().body->Draw());
    second->suicide();
    second.reset();
    EXPECT_TRUE(camp_holder().body);
    EXPECT_EQ(camp_holder().body->Draw(), 0);
    EXPECT_FALSE(camp_holder().body);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(stack_names(), "");
}

TEST_F(CampProcess, CampWithoutAttachedNodeEndsAtItsFirstDraw)
{
    ASSERT_TRUE(open_camp(std::make_shared<fake_facility_t>()));
    EXPECT_EQ(camp_holder().body->Draw(), 0);
    EXPECT_FALSE(camp_holder().body);
}

TEST_F(CampProcess, NullFacilityOpensNothing)
{
    EXPECT_FALSE(open_camp(nullptr));
    EXPECT_THROW(open_camp_process(std::make_shared<data::io_t>(), nullptr), std::invalid_argument);
    EXPECT_FALSE(camp_holder().body);
    EXPECT_EQ(stack_names(), "");
}

TEST(CampMenuHolders, HandleMovesToTheBack)
{
    auto facility = std::make_shared<fake_facility_t>();
    auto system = pre_shared::make_pre_shared<system_t>(facility, std::make_shared<data::io_t>());
    std::vector<std::shared_ptr<void>> out{std::make_shared<int>(1)};
    auto handle = std::make_shared<int>(2);
    collect_menu_holders(*system, out, {handle, false});
    collect_menu_holders(*system, out, {nullptr, false});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.back(), handle);
}

// The top-level menus' hook list, as the front end keeps it.
class SystemMenuCare : public CampTest {
protected:
    struct hook_t {
        core::toplevel_hook_t callback;
        void* user;
    };

    void SetUp() override
    {
        auto& services = app::window_services();
        services.add_toplevel_hook = [this](core::toplevel_hook_t callback, void* user) {
            hooks.push_back({callback, user});
        };
        services.remove_toplevel_hook = [this](core::toplevel_hook_t callback, void* user) {
            std::erase_if(hooks, [&](const hook_t& hook) { return hook.callback == callback && hook.user == user; });
            ++removals;
        };
    }
    void TearDown() override
    {
        CampTest::TearDown();
        app::reset_window_services();
    }
    // A camp opened by the scenario over it, whose first menu is a fake menu.
    void open_with_menu()
    {
        auto facility = std::make_shared<fake_facility_t>([this](system_t& system) {
            menu = pre_shared::make_pre_shared<fake_menu_t>(system, node_path_t{});
        });
        facility->opened_by_scenario = facility->over_scenario = true;
        ASSERT_TRUE(open_camp(facility));
    }
    // The focused menu's cursor views shown again since it opened.
    int refreshes() const
    {
        const auto live = menu.lock();
        return live ? static_cast<int>(live->cursor_values.size()) - 1 : -1;
    }
    void notify(bool opening)
    {
        for (const hook_t& hook : std::vector<hook_t>(hooks))
            hook.callback(opening, hook.user);
    }

    std::vector<hook_t> hooks;
    int removals = 0;
    std::weak_ptr<fake_menu_t> menu;
};

TEST_F(SystemMenuCare, ClosingPutsTheCampBackBelowARemainingSystemMenu)
{
    open_with_menu();
    ASSERT_EQ(hooks.size(), 1u);
    recording_process_t system_menu("SystemMenu");
    recording_process_t scenario("Script");
    EXPECT_EQ(stack_names(), "Camp,SystemMenu,Script");

    notify(true);
    EXPECT_EQ(stack_names(), "Camp,SystemMenu,Script");
    EXPECT_EQ(refreshes(), 0);

    notify(false);
    EXPECT_EQ(stack_names(), "Script,Camp,SystemMenu");
    EXPECT_EQ(refreshes(), 1);
}

TEST_F(SystemMenuCare, ClosingWithoutSystemMenuLeavesTheCampOnTop)
{
    open_with_menu();
    recording_process_t scenario("Script");
    notify(false);
    EXPECT_EQ(stack_names(), "Script,Camp");
    EXPECT_EQ(refreshes(), 1);
}

TEST_F(SystemMenuCare, HookGoesWithTheCamp)
{
    ASSERT_TRUE(open_with_node(true, true));
    camp_holder().body->Release();
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(removals, 1);
}

TEST_F(SystemMenuCare, RefusedRegistrationRemovesNothing)
{
    app::window_services().add_toplevel_hook = nullptr;
    {
        sysmenu_care_t care;
        EXPECT_FALSE(care.registered);
    }
    EXPECT_EQ(removals, 0);
}

} // namespace
} // namespace orvane::camp::test
