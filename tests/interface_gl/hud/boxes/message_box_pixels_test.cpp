// A question box drawn on the GL device at 1280 x 720 over a black screen, against its golden:
// the light frame centred on the layout around the heading in its colour and both choices.
#include "battle/text/bt_text.h"
#include "core/core.h"
#include "core/fake_ports.h"
#include "e2e/golden_check.h"
#include "interface/hud/boxes/message_boxes.h"
#include "ui/widget/globals.h"
#include "ui/widget/list_menu.h"

#include "interface_gl/screenshot.h"
#include "widget_gl_fixture.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

class MessageBoxPixels : public widget_gl_test {
protected:
    void SetUp() override
    {
        widget_gl_test::SetUp();
        battle::reset_bt_text();
        battle::bt_text_table().needs_load = false;
        auto& texts = battle::bt_text_table().groups[0].texts;
        texts[15] = string_t("Down");
        texts[16] = string_t("Cancel");
        // On a floor the cockpit has switched the frames to their light style.
        widget::frame_style_flag = true;
        core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    }
    void TearDown() override
    {
        core.reset();
        widget::frame_style_flag = false;
        battle::reset_bt_text();
        widget_gl_test::TearDown();
    }

    tools::rgba_image_t screenshot() const { return screenshot_of(frame, int(screen_width), int(screen_height)); }

    fake_input_port input;
    fake_shell_port shell;
    std::shared_ptr<core::core_t> core;
};

TEST_F(MessageBoxPixels, AQuestionBoxMatchesItsGolden)
{
    const auto box = Interface::make_query_msgbox(*core, string_t("Go down to the next floor?"), {}, true);
    box->menu->grid().Advance(0);
    graphic::context_t context;
    box->menu->draw(context);
    capture();
    e2e::expect_matches_golden(screenshot(), "question_box");
}

} // namespace
} // namespace orvane::test
