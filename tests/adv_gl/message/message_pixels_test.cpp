// A page of the message window on the GL device: the name plate, a coloured word and a ruby
// reach the screen through the three text planes, and the fade dims them.
#include "adv/text/glyph_timeline.h"
#include "adv/message/message_commands.h"
#include "adv/message/message_draw.h"
#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "adv/message/window_states.h"
#include "platform/text/cp932.h"

#include "adv_gl/scenario_gl_fixture.h"

#include <algorithm>

namespace orvane::test {
namespace {

constexpr D3DCOLOR background = 0xFF404040;

struct ink_t {
    int count = 0;
    int top = 1 << 30;
    int bottom = -1;
    int max_red = 0;
};

class MessagePixels : public scenario_gl_test {
protected:
    void SetUp() override
    {
        scenario_gl_test::SetUp();
        settings.text_speed = 12;
        settings.wnd_color = 0; // no background strip over the picture
        const double s = core::view_scale();
        adv::message_slot_t& slot = adv::message_slots()[0];
        slot.namePoint = {int(640 * s), core::view_rect().bottom - int(170 * s)};
        slot.textOrigin = {int(250 * s), core::view_rect().bottom - int(130 * s)};
    }

    void show_page()
    {
        adv::message_slots()[0].speakerName = "Rin";
        const std::string text = platform::text::utf8_to_cp932("[FF0000]赤[]白{漢/かんじ}");
        adv::QueueText(text.c_str());
        adv::EndPage(1, 0, false);
        ASSERT_EQ(adv::DrawDueGlyphs(0.0), 4); // the reading is wider than its base: one event
    }

    void draw_frame()
    {
        ASSERT_EQ(D3D_SetRenderTarget(nullptr), S_OK);
        ASSERT_EQ(device->BeginScene(), S_OK);
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, background, 1.0f, 0), S_OK);
        adv::DrawMessageWindows();
        ASSERT_EQ(device->EndScene(), S_OK);
    }

    // The pixels of a rectangle that differ from the background, and how red they go.
    ink_t ink(int left, int top, int right, int bottom, bool red_only)
    {
        const auto all = read_render_target(device);
        ink_t found;
        for (int y = std::max(0, top); y < bottom; ++y)
            for (int x = std::max(0, left); x < right; ++x) {
                const D3DCOLOR c = all.at(x, y);
                const int r = int(c >> 16 & 0xFF), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
                const bool differs = std::abs(r - 0x40) + std::abs(g - 0x40) + std::abs(b - 0x40) > 24;
                if (!differs || (red_only && !(r > g + 40 && r > b + 40)))
                    continue;
                ++found.count;
                found.top = std::min(found.top, y);
                found.bottom = std::max(found.bottom, y);
                found.max_red = std::max(found.max_red, r);
            }
        return found;
    }
};

TEST_P(MessagePixels, ThePageShowsItsPlateColourAndRuby)
{
    show_page();
    draw_frame();
    const adv::message_slot_t& slot = adv::message_slots()[0];
    const int cell = adv::message_cell_size();
    const int width = core::view_rect().right;
    // The plate sits on the name point's line, the text below it.
    const ink_t plate = ink(slot.namePoint.x - 4 * cell, slot.namePoint.y - 2, slot.namePoint.x + 4 * cell,
                            slot.namePoint.y + cell + 4, false);
    EXPECT_GT(plate.count, 10);
    const int text_top = slot.namePoint.y + cell / 2 + (slot.textOrigin.y - slot.namePoint.y);
    const ink_t red = ink(0, text_top - 4, width, text_top + cell + 4, true);
    EXPECT_GT(red.count, 10);
    EXPECT_GT(red.max_red, 0xC0);
    const ink_t body = ink(0, text_top - 4, width, text_top + cell + 4, false);
    EXPECT_GT(body.count, red.count + 10) << "white glyphs beside the red one";
    // The reading stands above the text line, below the plate.
    const ink_t ruby = ink(0, text_top - 4 * cell / 9 - 2, width, text_top - 1, false);
    EXPECT_GT(ruby.count, 5);
}

TEST_P(MessagePixels, HalfWayThroughTheFadeTheTextIsDimmed)
{
    show_page();
    adv::message_slot_t& slot = adv::message_slots()[0];
    const int cell = adv::message_cell_size();
    const int text_top = slot.namePoint.y + cell / 2 + (slot.textOrigin.y - slot.namePoint.y);
    const int width = core::view_rect().right;
    draw_frame();
    const int full = ink(0, text_top - 4, width, text_top + cell + 4, true).max_red;
    adv::message_globals().fadeTimer = adv::window_fade_seconds / 2;
    adv::UpdateWindowPlanes();
    draw_frame();
    const int half = ink(0, text_top - 12, width, text_top + cell + 12, true).max_red;
    EXPECT_LT(half, full - 40);
    EXPECT_GT(half, 0x40 + 20);
}

INSTANTIATE_TEST_SUITE_P(Screens, MessagePixels, testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}));

} // namespace
} // namespace orvane::test
