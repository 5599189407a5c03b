// The operation guide drawn on the GL device at 1280 x 720 over a picture, against its golden:
// the blurred, tinted table with its grid and frame lines, the header and the rows' texts, a
// long one squeezed into its cell.
#include "battle/keys/key_config.h"
#include "battle/text/bt_text.h"
#include "core/view_rect.h"
#include "e2e/golden_check.h"
#include "interface/hud/boxes/manual_draw.h"

#include "interface_gl/screenshot.h"
#include "widget_gl_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane::test {
namespace {

class OperationGuidePixels : public widget_gl_test {
protected:
    void SetUp() override
    {
        widget_gl_test::SetUp();
        core::apply_letterbox(int(screen_width), int(screen_height));
        data::key_config().assign(data::KEYCFG::defaults());
        battle::reset_bt_text();
        battle::bt_text_table().needs_load = false;
        auto& groups = battle::bt_text_table().groups;
        list(groups[0], 397, {"Operation", "What it does", "Keyboard", "Pad"});
        list(groups[0], 398, {"Attack", "Strike ahead", "Enter", "Button 1"});
        list(groups[0], 400, {"Move", "Walk a cell a turn", "Arrow keys", "D-pad"});
        list(groups[0], 403, {"Turn", "Hold to face any of the eight ways without taking a step", "Tab", "Button 4"});
        list(groups[0], 409, {"Help", "Show this guide", "F2", ""});
        for (const auto& [code, name] : std::vector<std::pair<int, const char*>>{
                 {0x01, "Esc"}, {0x1C, "Enter"}, {0x1D, "Ctrl"}, {0x39, "Space"}, {0x0F, "Tab"}, {0x2A, "Shift"}})
            groups[5].texts[code] = string_t(name);
        for (const char* name : {"Button 1", "Button 2", "Button 3", "Button 4", "Button 5"})
            groups[6].texts[std::int32_t(groups[6].texts.size())] = string_t(name);
        // Something to blur: light and dark bands across the screen.
        for (int band = 0; band < 8; ++band) {
            const D3DRECT rect{0, band * 90, LONG(screen_width), band * 90 + 45};
            device->Clear(1, &rect, D3DCLEAR_TARGET, band % 2 ? 0xFF3060C0 : 0xFFE0C040, 1.0f, 0);
        }
    }
    void TearDown() override
    {
        battle::reset_bt_text();
        core::apply_letterbox(0, 0);
        widget_gl_test::TearDown();
    }

    static void list(battle::bt_text_group_t& group, std::int32_t id, const std::vector<const char*>& texts)
    {
        group.texts[id] = string_t(texts.front());
        for (const char* text : texts)
            group.lists[id].push_back(string_t(text));
    }

    tools::rgba_image_t screenshot() const { return screenshot_of(frame, int(screen_width), int(screen_height)); }
};

TEST_F(OperationGuidePixels, TheGuideMatchesItsGolden)
{
    Interface::manual_draw_t guide(0.55f, 0.0);
    guide.draw();
    capture();
    e2e::expect_matches_golden(screenshot(), "operation_guide");
}

} // namespace
} // namespace orvane::test
