#pragma once
// The companion menus' camp: the item menus' camp with the barn's youkon panel as its money
// panel, and the companion list a test opened.
#include "camp/menus/skills/skill_menu_fixture.h"

#include "camp/viewers/dynamic_money_viewer.h"

#include <memory>

namespace orvane::camp::test {

class CompanionMenus : public SkillMenus {
protected:
    void open_camp_with_panel()
    {
        open_camp();
        panel = pre_shared::make_pre_shared<dynamic_youkon_viewer_t>(camp(), currency_money);
        camp().money_viewer = panel;
    }
    void TearDown() override
    {
        list.reset();
        panel.reset();
        camp().money_viewer.reset();
        SkillMenus::TearDown();
    }

    std::shared_ptr<dynamic_youkon_viewer_t> panel;
    std::shared_ptr<itemlike_menu_t> list;
};

} // namespace orvane::camp::test
