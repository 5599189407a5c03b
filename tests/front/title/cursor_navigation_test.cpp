// Keys on a screen of mouse targets: each target's neighbours with and without wrap, ties, and
// the pointer moves, clicks and right clicks the keys post to the window.
#include "front/title/cursor_navigation.h"

#include "platform/dinput/input_devices.h"
#include "platform/win/window.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace orvane::test {
namespace {

using front::CCursor;

constexpr int vk_prior = 0x21;
constexpr int vk_left = 0x25, vk_right = 0x27, vk_down = 0x28, vk_return = 0x0D, vk_escape = 0x1B;

RECT box(int left, int top, int width = 100, int height = 40) { return {left, top, left + width, top + height}; }

std::vector<std::array<std::uintptr_t, 2>> drain_posted()
{
    std::vector<std::array<std::uintptr_t, 2>> posted;
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
        posted.push_back({message.message, std::uintptr_t(message.lParam)});
    return posted;
}

class CursorNavigation : public testing::Test {
protected:
    void SetUp() override
    {
        platform::win::use_headless_video();
        window = platform::win::early_window();
        drain_posted();
    }
    void TearDown() override { drain_posted(); }

    HWND window = nullptr;
};

TEST_F(CursorNavigation, NeighboursFollowOverlapThenHalfPlaneThenTheTargetItself)
{
    struct layout_case {
        const char* name;
        std::vector<RECT> rects;
        bool wrap;
        int from;
        std::array<int, 4> neighbours; // left, up, right, down
    };
    const layout_case cases[] = {
        {"a single target", {box(500, 300)}, true, 0, {0, 0, 0, 0}},
        // A row: without wrap the ends stay; with wrap they go round the screen.
        {"row, left end", {box(100, 300), box(500, 300), box(900, 300)}, false, 0, {0, 0, 1, 0}},
        {"row, right end", {box(100, 300), box(500, 300), box(900, 300)}, false, 2, {1, 2, 2, 2}},
        // With wrap, up and down go round too: to the nearest counted from one layout height away.
        {"row, right end, wrap", {box(100, 300), box(500, 300), box(900, 300)}, true, 2, {1, 1, 0, 1}},
        // Up takes the overlapping target over a nearer one beside it.
        {"column over a near neighbour", {box(500, 100), box(500, 500), box(620, 320)}, false, 1, {1, 0, 2, 1}},
        // Nothing overlaps below: the nearest in the lower half plane.
        {"half plane", {box(100, 100), box(700, 500), box(300, 400)}, false, 0, {0, 0, 2, 2}},
        // Two at the same distance: the one added first.
        {"tie above", {box(500, 300), box(400, 100), box(600, 100)}, false, 0, {1, 1, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCursor cursor;
        cursor.wrap = c.wrap;
        for (const RECT& rect : c.rects)
            cursor.add_target(rect, 0);
        cursor.link_neighbours();
        EXPECT_EQ(cursor.targets[std::size_t(c.from)].neighbours, c.neighbours);
    }
}

TEST_F(CursorNavigation, KeysMoveThePointerClickAndRightClick)
{
    CCursor cursor;
    EXPECT_FALSE(cursor.on_key(window, {0, 0}, vk_right)); // no targets: nothing
    cursor.add_target(box(100, 300), 0);
    cursor.add_target(box(500, 300), 0);
    cursor.add_target(box(40, 600, 80, 40), 0x21); // the page-back item
    cursor.link_neighbours();
    drain_posted();

    // From the first target to the right: the pointer lands on the next one's bottom centre.
    EXPECT_TRUE(cursor.on_key(window, {150, 320}, vk_right));
    EXPECT_EQ(platform::dinput::pointer_position().x, 550);
    EXPECT_EQ(platform::dinput::pointer_position().y, 339);
    EXPECT_EQ(drain_posted(), (std::vector<std::array<std::uintptr_t, 2>>{{WM_MOUSEMOVE, MAKELPARAM(550, 339)}}));

    // PageUp moves onto its item and clicks it.
    EXPECT_TRUE(cursor.on_key(window, {550, 339}, vk_prior));
    const std::uintptr_t item = MAKELPARAM(80, 639);
    EXPECT_EQ(drain_posted(), (std::vector<std::array<std::uintptr_t, 2>>{
                                  {WM_MOUSEMOVE, item}, {WM_LBUTTONDOWN, item}, {WM_LBUTTONUP, item}}));

    // Decide and cancel click where the pointer is.
    EXPECT_TRUE(cursor.on_key(window, {10, 20}, vk_return));
    EXPECT_TRUE(cursor.on_key(window, {10, 20}, vk_escape));
    const std::uintptr_t at = MAKELPARAM(10, 20);
    EXPECT_EQ(drain_posted(), (std::vector<std::array<std::uintptr_t, 2>>{
                                  {WM_LBUTTONDOWN, at}, {WM_LBUTTONUP, at}, {WM_RBUTTONDOWN, at}, {WM_RBUTTONUP, at}}));

    // Off every target: down finds the target below the pointer; left finds none that way and
    // takes the nearest overall.
    EXPECT_TRUE(cursor.on_key(window, {520, 100}, vk_down));
    EXPECT_EQ(platform::dinput::pointer_position().x, 550);
    EXPECT_TRUE(cursor.on_key(window, {5, 200}, vk_left));
    EXPECT_EQ(platform::dinput::pointer_position().x, 150);
    drain_posted();
    EXPECT_FALSE(cursor.on_key(window, {5, 200}, 'A'));
    EXPECT_TRUE(drain_posted().empty());
}

} // namespace
} // namespace orvane::test
