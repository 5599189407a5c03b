#include "camp_fixture.h"

#include "adv/nested_updates.h"

namespace orvane::camp::test {

std::shared_ptr<fake_node_t> attach_node(system_t& system, const node_path_t& parent)
{
    auto node = pre_shared::make_pre_shared<fake_node_t>(system, parent);
    node->attach(true);
    return node;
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
