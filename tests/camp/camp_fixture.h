#pragma once
// A camp over the real process stack with fake facilities whose first menu opens fake nodes.
#include "app/process/process.h"
#include "camp/system/camp_node.h"
#include "camp/system/camp_system.h"
#include "camp/system/facilitator.h"
#include "camp/system/menu_node.h"
#include "data/party/data_io.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane::camp::test {

class fake_facility_t : public facilitator_t {
public:
    explicit fake_facility_t(std::function<void(system_t&)> first_menu = {}) : first_menu(std::move(first_menu)) {}
    void open_first_menu(system_t& system) override
    {
        if (first_menu)
            first_menu(system);
    }

    std::function<void(system_t&)> first_menu;
};

class fake_node_t : public node_t {
public:
    using node_t::node_t;
};

// A node made and attached as a menu's first list attaches it.
std::shared_ptr<fake_node_t> attach_node(system_t& system, const node_path_t& parent = {});

// A menu over the real list widget whose rows carry the values 10, 20, 30, ...; it records
// what the base hands it. With negative `rows` it opens no list when made.
class fake_menu_t : public menu_node_t {
public:
    fake_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent, int rows = 3,
                bool command_menu = false);

    void build() override;
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input, bool fresh) override;
    void on_cursor(const any::CAny* value, holders_t& holders) override;
    bool is_command_menu() const override { return command_menu; }
    float sub_menu_x(float left, float width, float offset) override { return left + width + offset + x_shift; }

    int rows;
    bool command_menu;
    int visible_rows = -1;
    list_position_t position;
    float x_shift = 0.0f;
    // Whether each build found a list in place.
    std::vector<bool> builds_over_list;
    // The holders left at each cursor call.
    std::vector<std::size_t> holders_at_cursor;
    // The value under the cursor at each cursor call; -1 for a row without one.
    std::vector<std::int64_t> cursor_values;
    std::vector<std::int64_t> chosen;
    // Handed to on_cursor's holders, so tests see when they are released.
    std::weak_ptr<int> last_holder;
};


// A process that records its updates: the time, whether it was on top and whether the camp
// beneath it kept its update flag.
class recording_process_t : public CProcess {
public:
    struct update_t {
        double dt;
        bool on_top;
        int camp_update_flag;
        int nested;
    };
    explicit recording_process_t(std::string name) : CProcess(std::move(name)) {}
    int Update(double elapsed) override;

    std::vector<update_t> updates;
    std::function<void()> during_update;
};

// Opens camps through the scenario's path; closes a camp left open at the end of a test.
class CampTest : public testing::Test {
protected:
    void TearDown() override;

    // Opens a camp whose first menu attaches one node; that node is kept in `first_node`.
    bool open_with_node(bool opened_by_scenario, bool over_scenario);
    static std::string stack_names();

    std::weak_ptr<fake_node_t> first_node;
};

} // namespace orvane::camp::test
