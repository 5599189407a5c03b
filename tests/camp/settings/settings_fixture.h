#pragma once
// Camps whose command menu is a stand-in list, over a fake party-state interface, with the
// settings store in a temporary folder, the built-in settings and texts "T<id>" with the help
// "help <id>".
#include "camp_fixture.h"

#include "battle/text/bt_text.h"
#include "camp/system/camp_facility.h"
#include "camp/system/command_facility.h"
#include "camp/viewers/balloon_viewer.h"
#include "core/fake_ports.h"
#include "data/party/data_io.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "platform/registry/registry.h"
#include "support/temp_folder.h"
#include "ui/widget/globals.h"

#include <memory>
#include <string>
#include <vector>

namespace orvane::camp::test {

class settings_io_t : public data::io_t {
public:
    bool in_dungeon() override { return dungeon; }
    result_id open_manual(const input_t&, std::int32_t flag) override
    {
        end_requests.push_back(flag);
        return end_answer;
    }
    bool dungeon = false;
    result_id end_answer = refused;
    std::vector<std::int32_t> end_requests;
};

class SettingsMenus : public CampTest {
protected:
    void SetUp() override
    {
        platform::registry::set_root(store.path());
        settings = settings_t{};
        battle::bt_text_table().needs_load = false;
        battle::bt_text_group_t& texts = battle::bt_text_table().groups[0];
        for (const std::int32_t id : {58, 83, 88, 89, 90, 91, 93, 99, 257}) {
            const std::string name = "T" + std::to_string(id);
            texts.texts[id] = string_t(name);
            texts.lists[id] = {string_t(name), string_t("help " + std::to_string(id))};
        }
        command_menu_maker() = [this](system_t& system) -> std::shared_ptr<menu_node_t> {
            auto made = pre_shared::make_pre_shared<fake_menu_t>(system, node_path_t{}, 3, true);
            command = made;
            return made;
        };
    }
    void TearDown() override
    {
        command_menu_maker() = nullptr;
        balloon_viewer_maker() = nullptr;
        battle::reset_bt_text();
        settings = settings_t{};
        platform::registry::set_root({});
        widget::frame_style_flag = false;
        CampTest::TearDown();
    }

    // Opens a camp over the fake interface: the scenario's general camp unless another facility
    // is given.
    void open(std::shared_ptr<facilitator_t> facility = {})
    {
        if (!facility)
            facility = std::make_shared<camp_t>(camp_t::opened_t::by_scenario);
        ASSERT_EQ(open_camp_process(io, std::move(facility)), 1);
        ASSERT_TRUE(command.lock());
        input.fresh_input = true;
    }
    template <class T, class... Args>
    std::shared_ptr<T> open_menu(Args&&... args)
    {
        return pre_shared::make_pre_shared<T>(*running_camp(), command.lock()->path, std::forward<Args>(args)...);
    }
    // Chooses the value as a decision of the list would; true when the input is still fresh.
    bool choose(menu_node_t& menu, const any::CAny& value, menu2::CMenu2Item* item = nullptr)
    {
        input.fresh_input = true;
        menu.choose(item, value, input, true);
        return input.fresh_input;
    }
    bool choose(menu_node_t& menu, std::int64_t value) { return choose(menu, any::CAny(value)); }
    // The camp's newest node of the type, or null.
    template <class T>
    static T* newest_owned()
    {
        T* found = nullptr;
        for (const auto& owned : running_camp()->owned_nodes)
            if (auto* node = dynamic_cast<T*>(owned.first))
                found = node;
        return found;
    }
    // The camp ends at the draw after its last menu went.
    static bool camp_ended() { return camp_holder().body && camp_holder().body->Draw() == 0 && !camp_holder().body; }

    // The rows as "text|value", the text being the second cell's when the first is empty; a
    // row without a value shows "-".
    static std::vector<std::string> rows_of(widget::menu::menu_t& list)
    {
        std::vector<std::string> rows;
        for (int row = 0; row < list.row_count(); ++row) {
            const any::CAny* value = list.row_data(row);
            const menu2::CMenu2Item* item = list.grid().GetItem(0, row);
            const std::string text = item && !item->text.empty() ? item->text : list.right_text(row);
            rows.push_back(text + "|" + (value ? std::to_string(value->integer()) : "-"));
        }
        return rows;
    }

    // The heading and body of the balloon's newest content, "heading|body".
    static std::string newest_balloon_text(const balloon_viewer_t& viewer)
    {
        std::string text;
        for (const auto& part : viewer.contents.rbegin()->second.parts) {
            const auto* line = dynamic_cast<const balloon_viewer_t::text_part_t*>(part.get());
            text += (text.empty() ? "" : "|") + std::string(line ? line->text.view() : "?");
        }
        return text;
    }

    orvane::test::temp_folder store;
    std::shared_ptr<settings_io_t> io = std::make_shared<settings_io_t>();
    std::weak_ptr<fake_menu_t> command;
    inputter::state_t input;
    orvane::test::fake_shell_port shell;
};

} // namespace orvane::camp::test
