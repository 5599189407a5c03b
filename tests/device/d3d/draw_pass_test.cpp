#include "d3d_app_fixture.h"

#include "core/view_rect.h"
#include "device/d3d/draw_pass.h"

namespace orvane::test {
namespace {

TEST(letterbox_node, bars_beside_or_above_and_below_the_view)
{
    struct case_t {
        core::view_rect_t view;
        int w, h;
        bool made;
        RECT first, second;
    };
    const case_t cases[] = {
        {{0, 0, 1920, 1080}, 1920, 1080, true, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{0, 150, 1600, 1050}, 1600, 1200, true, {0, 0, 1600, 150}, {0, 1050, 1600, 1200}},
        {{160, 0, 1440, 720}, 1600, 720, true, {0, 0, 160, 720}, {1440, 0, 1600, 720}},
        {{0, 0, 1281, 721}, 1280, 720, false, {}, {}},
    };
    for (const case_t& c : cases) {
        const auto node = core::letterbox_t::make(c.view, c.w, c.h);
        ASSERT_EQ(node != nullptr, c.made) << c.w << "x" << c.h;
        if (!node)
            continue;
        EXPECT_EQ(node->priority(), 0x7FFFFFFE);
        for (int i = 0; i < 2; ++i) {
            const RECT& expected = i == 0 ? c.first : c.second;
            EXPECT_EQ(node->bars[i].left, expected.left);
            EXPECT_EQ(node->bars[i].top, expected.top);
            EXPECT_EQ(node->bars[i].right, expected.right);
            EXPECT_EQ(node->bars[i].bottom, expected.bottom);
        }
    }
}

} // namespace
} // namespace orvane::test
