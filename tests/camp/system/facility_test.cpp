#include "camp/camp_fixture.h"

#include "adv/scenario/system_flags.h"
#include "camp/system/camp_facility.h"
#include "camp/system/facilities.h"
#include "camp/system/scenario_opening.h"
#include "core/fake_ports.h"
#include "ui/widget/globals.h"

#include <functional>
#include <memory>
#include <vector>

namespace orvane::camp::test {
namespace {

// The game record's answers, with the floor's flags set by hand.
class floor_io_t : public data::io_t {
public:
    bool in_dungeon() override { return dungeon; }
    underfoot_t underfoot() override { return lying; }
    bool init_floor_flag() override { return restricted; }
    bool can_save() override { return saving; }

    bool dungeon = true;
    bool restricted = false;
    bool saving = true;
    underfoot_t lying;
};

struct row_t {
    std::int32_t id;
    bool enabled;
    D3DCOLOR colour;
    bool operator==(const row_t&) const = default;
};

class recorded_rows_t : public command_rows_t {
public:
    void add_command(std::int32_t id, bool enabled, D3DCOLOR colour) override { rows.push_back({id, enabled, colour}); }
    std::vector<row_t> rows;
};

constexpr D3DCOLOR Y = command_yellow;
constexpr D3DCOLOR W = command_white;
constexpr D3DCOLOR G = command_grey;

struct rows_case_t {
    const char* name;
    std::function<std::shared_ptr<command_facilitator_t>()> make;
    // The floor: in the dungeon, commands restricted, saving allowed, something underfoot.
    bool dungeon, restricted, saving, underfoot;
    bool load_flag, save_flag; // system flags 0 and 1
    bool menu_flag;
    std::vector<row_t> rows;
};

class Facilities : public CampTest {
protected:
    void TearDown() override
    {
        command_menu_maker() = nullptr;
        adv::SetSystemFlag(0, loaded);
        adv::SetSystemFlag(1, saved);
        CampTest::TearDown();
    }

    // The command menu a command facility opens: a fake one; `adopted` false leaves it without a list.
    void install_command_menu(bool adopted = true)
    {
        command_menu_maker() = [this, adopted](system_t& system) {
            auto menu = pre_shared::make_pre_shared<fake_menu_t>(system, node_path_t{}, adopted ? 3 : -1, true);
            command_menus.push_back(menu);
            return menu;
        };
    }

    const std::int32_t loaded = adv::GetSystemFlag(0);
    const std::int32_t saved = adv::GetSystemFlag(1);
    std::vector<std::weak_ptr<fake_menu_t>> command_menus;
    orvane::test::fake_shell_port shell;
};

TEST_F(Facilities, CommandRowsFollowTheFacilityAndTheFloor)
{
    auto camp_in = [](camp_t::opened_t opened) { return [opened] { return std::make_shared<camp_t>(opened); }; };
    const auto by_scenario = camp_in(camp_t::opened_t::by_scenario);
    const auto from_dungeon = camp_in(camp_t::opened_t::from_dungeon);
    const auto shop = [](int mode) { return [mode] { return std::make_shared<shop_t>(mode, std::vector<std::int32_t>{}); }; };
    const rows_case_t cases[] = {
        {"shop 0", shop(0), false, false, true, false, false, false, true,
         {{60, true, Y}, {61, true, Y}, {49, true, W}, {54, true, W}, {58, true, W}}},
        {"shop 0 without flag", shop(0), false, false, true, false, false, false, false,
         {{60, true, Y}, {61, true, Y}, {49, true, W}, {54, false, W}, {58, true, W}}},
        {"shop 2", shop(2), false, false, true, false, false, false, true,
         {{68, true, Y}, {49, true, W}, {54, true, W}, {58, true, W}}},
        {"refinery", [] { return std::make_shared<refinery_t>(); }, false, false, true, false, false, false, false,
         {{59, true, Y}, {61, true, Y}, {49, true, W}, {54, false, W}, {58, true, W}}},
        {"storage", [] { return std::make_shared<storage_t>(); }, false, false, true, false, false, false, true,
         {{62, true, Y}, {63, true, Y}, {49, true, W}, {54, true, W}, {58, true, W}}},
        {"delivery", [] { return std::make_shared<delivery_t>(); }, false, false, true, false, false, false, true,
         {{64, true, Y}, {49, true, W}, {54, true, W}, {58, true, W}}},
        {"barn", [] { return std::make_shared<barn_t>(); }, false, false, true, false, false, false, true,
         {{69, true, Y}, {74, true, Y}, {81, true, Y}, {100, true, W}, {58, true, W}}},
        {"camp in town", by_scenario, false, false, true, false, true, false, true,
         {{48, true, W}, {54, true, W}, {89, true, W}, {56, false, W}, {55, true, W}, {58, true, W}}},
        {"camp in town, saving", by_scenario, false, true, false, true, false, true, false,
         {{48, true, W}, {54, false, W}, {89, true, W}, {56, true, W}, {55, false, W}, {58, true, W}}},
        {"camp in the dungeon", from_dungeon, true, false, true, false, false, false, true,
         {{48, true, W}, {50, false, W}, {51, true, W}, {54, true, W}, {52, true, W}, {80, true, W}, {89, true, W},
          {57, true, W}, {58, true, W}}},
        {"camp in the dungeon, restricted, no saving, something underfoot, flag 1", from_dungeon, true, true, false,
         true, false, true, false,
         {{48, true, W}, {50, true, W}, {51, true, W}, {54, false, W}, {52, false, G}, {80, false, G}, {89, true, W},
          {56, false, G}, {58, true, W}}},
    };
    for (const rows_case_t& c : cases) {
        SCOPED_TRACE(c.name);
        adv::SetSystemFlag(0, c.load_flag);
        adv::SetSystemFlag(1, c.save_flag);
        floor_io_t io;
        io.dungeon = c.dungeon;
        io.restricted = c.restricted;
        io.saving = c.saving;
        if (c.underfoot)
            io.lying.features.push_back(nullptr);
        std::shared_ptr<command_facilitator_t> facility = c.make();
        recorded_rows_t menu;
        facility->fill_commands(io, c.menu_flag, menu);
        EXPECT_EQ(menu.rows, c.rows);
        // Only the dungeon's camp takes what lies underfoot.
        EXPECT_EQ(facility->pending_lists() != nullptr, c.underfoot && c.dungeon);
        facility->clear_pending_lists();
        EXPECT_EQ(facility->pending_lists(), nullptr);
    }
}

TEST_F(Facilities, FlagsTellWhatRunsBeneath)
{
    struct flags_case_t {
        std::shared_ptr<facilitator_t> facility;
        bool opened_by_scenario, over_scenario, uses_balloon;
    };
    const flags_case_t cases[] = {
        {std::make_shared<camp_t>(camp_t::opened_t::by_scenario), true, true, false},
        {std::make_shared<camp_t>(camp_t::opened_t::from_dungeon), false, false, false},
        {std::make_shared<shop_t>(0, std::vector<std::int32_t>{}), true, false, true},
        {std::make_shared<refinery_t>(), true, false, true},
        {std::make_shared<storage_t>(), true, false, true},
        {std::make_shared<delivery_t>(), true, false, true},
        {std::make_shared<barn_t>(), true, false, true},
        {std::make_shared<shortcut_t>(4), false, false, true},
    };
    for (const flags_case_t& c : cases) {
        EXPECT_EQ(c.facility->opened_by_scenario, c.opened_by_scenario);
        EXPECT_EQ(c.facility->over_scenario, c.over_scenario);
        EXPECT_EQ(c.facility->uses_balloon(), c.uses_balloon);
    }
}

TEST_F(Facilities, OpeningByKindFromTheDungeon)
{
    install_command_menu();
    widget::frame_style_flag = false;
    auto io = std::make_shared<floor_io_t>();

    EXPECT_EQ(open_facility_by_kind(io, 3, 0), nullptr);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_FALSE(camp_holder().body);

    std::shared_ptr<core::core_t> opened = open_facility_by_kind(io, 1, 0);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened, running_camp());
    auto* facility = dynamic_cast<camp_t*>(running_camp()->facility.get());
    ASSERT_NE(facility, nullptr);
    EXPECT_FALSE(facility->opened_by_scenario);
    EXPECT_TRUE(widget::frame_style_flag);
    // In the dungeon the floor stays visible: no blurred backdrop.
    EXPECT_FALSE(facility->backdrop_registered);
    ASSERT_EQ(command_menus.size(), 1u);
    EXPECT_FALSE(command_menus[0].expired());
    EXPECT_EQ(shell.sounds.size(), 1u);
    opened.reset();
    command_menus[0].lock()->suicide();
    EXPECT_EQ(camp_holder().body->Draw(), 0);

    // Without a shortcut list opener the shortcut facility refuses; the camp ends with the frame.
    opened = open_facility_by_kind(io, 10, 7);
    ASSERT_TRUE(opened);
    EXPECT_EQ(dynamic_cast<shortcut_t*>(running_camp()->facility.get())->number, 7);
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se003", "se003"}));
    opened.reset();
    EXPECT_EQ(camp_holder().body->Draw(), 0);
    EXPECT_FALSE(camp_holder().body);

    // The opener is handed the pressed slot.
    std::vector<std::int32_t> slots;
    shortcut_list_opener() = [&slots](system_t&, std::int32_t slot) { slots.push_back(slot); };
    opened = open_facility_by_kind(io, 10, 4);
    shortcut_list_opener() = nullptr;
    EXPECT_EQ(slots, (std::vector<std::int32_t>{4}));
    opened.reset();
    EXPECT_EQ(camp_holder().body->Draw(), 0);
}

TEST_F(Facilities, TheScenariosCampDrawsItsBackdropOnce)
{
    install_command_menu();
    auto facility = std::make_shared<camp_t>(camp_t::opened_t::by_scenario);
    auto io = std::make_shared<floor_io_t>();
    io->dungeon = false;
    auto system = pre_shared::make_pre_shared<system_t>(facility, io);
    EXPECT_TRUE(facility->backdrop_registered);
    const std::uint32_t draws = system->draws.count();
    facility->open_first_menu(*system);
    EXPECT_EQ(system->draws.count(), draws + 1); // the second command menu's list only
    EXPECT_EQ(facility->priority(), static_cast<draw::priority_id>(0x80000001));
    for (const auto& menu : command_menus)
        if (auto live = menu.lock())
            live->suicide();
}

TEST_F(Facilities, AFirstMenuThatIsNotAdoptedRefusesAndTheCampEnds)
{
    for (const bool maker : {false, true}) {
        SCOPED_TRACE(maker ? "menu without list" : "no command menu");
        if (maker)
            install_command_menu(false);
        shell.sounds.clear();
        ASSERT_EQ(open_camp_process(std::make_shared<data::io_t>(), std::make_shared<storage_t>()), 1);
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
        EXPECT_EQ(camp_holder().body->Draw(), 0);
        EXPECT_FALSE(camp_holder().body);
    }
}

TEST_F(Facilities, TheScenarioOpensEachKind)
{
    install_command_menu();
    struct kind_case_t {
        std::int32_t kind;
        std::function<bool(facilitator_t&)> is_kind;
    };
    const kind_case_t cases[] = {
        {1, [](facilitator_t& f) { return dynamic_cast<camp_t*>(&f) && f.over_scenario; }},
        {2, [](facilitator_t& f) { auto* shop = dynamic_cast<shop_t*>(&f); return shop && shop->mode == 0; }},
        {3, [](facilitator_t& f) { return dynamic_cast<refinery_t*>(&f) != nullptr; }},
        {4, [](facilitator_t& f) { return dynamic_cast<storage_t*>(&f) != nullptr; }},
        {5, [](facilitator_t& f) { return dynamic_cast<delivery_t*>(&f) != nullptr; }},
        {6, [](facilitator_t& f) { auto* shop = dynamic_cast<shop_t*>(&f); return shop && shop->mode == 2; }},
        {7, [](facilitator_t& f) { return dynamic_cast<barn_t*>(&f) != nullptr; }},
    };
    for (const kind_case_t& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(open_scenario_facility(c.kind, {}));
        EXPECT_TRUE(c.is_kind(*running_camp()->facility));
        // A second opening while the camp runs is refused.
        EXPECT_FALSE(open_scenario_facility(c.kind, {}));
        command_menus.back().lock()->suicide();
        EXPECT_EQ(camp_holder().body->Draw(), 0);
    }
    EXPECT_FALSE(open_scenario_facility(0, {}));
    EXPECT_FALSE(open_scenario_facility(8, {}));
    EXPECT_FALSE(camp_holder().body);
}

} // namespace
} // namespace orvane::camp::test
