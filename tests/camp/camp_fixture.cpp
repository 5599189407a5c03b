#include "camp_fixture.h"

#include "adv/scenario/nested_updates.h"

namespace orvane::camp::test {

std::shared_ptr<fake_node_t> attach_node(system_t& system, const node_path_t& parent)
{
    auto node = pre_shared::make_pre_shared<fake_node_t>(system, parent);
    node->attach(true);
    return node;
}

fake_menu_t::fake_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent, int rows,
                         bool command_menu)
    : menu_node_t(std::move(self), system, parent), rows(rows), command_menu(command_menu)
{
    if (rows >= 0)
        build();
}

void fake_menu_t::build()
{
    builds_over_list.push_back(list != nullptr);
    open_list(25, position, visible_rows, -1, 0, {[this](widget::menu::menu_t& list) {
        for (int row = 0; row < rows; ++row)
            list.add_text_row(0, "row", any::CAny(std::int64_t(10 * (row + 1))), 0xFFFFFFFF, 0);
    }});
}

void fake_menu_t::choose(menu2::CMenu2Item*, const any::CAny& value, const inputter::state_t&, bool)
{
    chosen.push_back(value.integer());
}

void fake_menu_t::on_cursor(const any::CAny* value, holders_t& holders)
{
    cursor_values.push_back(value ? value->integer() : -1);
    holders_at_cursor.push_back(holders.size());
    auto holder = std::make_shared<int>(0);
    last_holder = holder;
    holders.push_back(holder);
}

int recording_process_t::Update(double elapsed)
{
    CProcess* camp = CProcess::Topmost("Camp");
    updates.push_back({elapsed, CProcess::Top() == this, camp ? camp->update_enabled : -1,
                       adv::nested_scenario_updates()});
    if (during_update)
        during_update();
    return 1;
}

void CampTest::TearDown()
{
    if (camp_holder().body)
        camp_holder().body->Release();
    EXPECT_EQ(detail::live_node_count(), 0);
}

bool CampTest::open_with_node(bool opened_by_scenario, bool over_scenario)
{
    auto facility = std::make_shared<fake_facility_t>([this](system_t& system) { first_node = attach_node(system); });
    facility->opened_by_scenario = opened_by_scenario;
    facility->over_scenario = over_scenario;
    return open_camp(facility);
}

std::string CampTest::stack_names()
{
    std::string names;
    for (CProcess* process : CProcess::process_stack())
        names += (names.empty() ? "" : ",") + process->name;
    return names;
}

} // namespace orvane::camp::test
