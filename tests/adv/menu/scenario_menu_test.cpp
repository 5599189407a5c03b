#include "adv/menu/scenario_menu.h"
#include "platform/dinput/input_devices.h"
#include "platform/win/messages.h"

#include "adv/menu/menu_fixture.h"

using namespace orvane;
using orvane::test::menu_test;

namespace {

class ScenarioMenu : public menu_test {
protected:
    // Default frame parts of 16 x 16: margins and corners of 8.
    void use_frame_parts()
    {
        for (D3DTexture*& part : adv::menu_globals().defaultFrame)
            ASSERT_EQ(D3D_CreateTexture(&part, 16, 16, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED), S_OK);
    }
};

TEST_F(ScenarioMenu, LayoutKeepsTheBoxOnTheScreen)
{
    use_frame_parts();
    struct {
        std::int32_t x, y, width, height;
        LONG left, top;
    } const cases[] = {
        {adv::CMenu::automatic, adv::CMenu::automatic, 200, 100, 540, 310}, // centred
        {adv::CMenu::automatic, 100, 1400, 30, 8, 100},                    // wider than the screen
        {100, 700, 200, 100, 100, 612},                                     // past the bottom edge
        {1200, 0, 200, 30, 1072, 8},                                        // past the right and top edges
        {0, 0, 50, 30, 8, 8},
    };
    adv::CMenu* menu = make_menu({0});
    EXPECT_EQ(menu->marginX, 8);
    EXPECT_EQ(menu->cornerH, 8);
    for (const auto& c : cases) {
        menu->x = c.x;
        menu->y = c.y;
        menu->width = c.width;
        menu->height = c.height;
        menu->Layout();
        EXPECT_EQ(menu->innerRect.left, c.left) << c.x << "," << c.y;
        EXPECT_EQ(menu->innerRect.top, c.top) << c.x << "," << c.y;
        EXPECT_LE(menu->outerRect.bottom, 720);
        EXPECT_EQ(menu->outerRect.left, menu->innerRect.left - 8);
    }
}

TEST_F(ScenarioMenu, AFrameLayoutMarginReplacesHalfTheEdgeImage)
{
    use_frame_parts();
    adv::menu_globals().layout.margin[0] = 12;
    adv::CMenu* menu = make_menu({0});
    EXPECT_EQ(menu->marginX, 12);
    EXPECT_EQ(menu->cornerW, 12);
    EXPECT_EQ(menu->marginY, 8);
}

TEST_F(ScenarioMenu, MoveCursorWrapsAndSearchesForASelectableRow)
{
    constexpr std::uint32_t no = adv::ROW_UNSELECTABLE;
    struct {
        std::initializer_list<std::uint32_t> rows;
        std::uint32_t flags;
        int start, n, cursor;
    } const cases[] = {
        {{0, 0, 0}, 0, 2, 1, 2},                      // clamped at the end
        {{0, 0, 0}, 0, 0, -5, 0},                     // and at the start
        {{0, 0, 0}, adv::MENU_WRAP, 0, -1, 2},        // Up on the first row wraps to the last
        {{0, 0, no}, adv::MENU_WRAP, 0, -1, 1},       // ... to the last selectable one
        {{0, 0, no}, 0, 1, 1, 1},                     // the search turns back at the end
        {{0, no, 0}, 0, 0, 1, 2},                     // skips an unselectable row
        {{no, 0, 0}, adv::MENU_WRAP, 1, -1, 2},       // wraps once while searching
        {{0, no, no}, adv::MENU_WRAP, 0, 2, 0},       // a long move never wraps while searching
        {{no, no}, 0, 0, 1, 1},                       // no selectable row: the search ends
    };
    for (const auto& c : cases) {
        adv::CMenu* menu = make_menu(c.rows, adv::MENU_NO_INPUT_LOCK | c.flags);
        menu->cursor = c.start;
        EXPECT_TRUE(menu->MoveCursor(c.n));
        EXPECT_EQ(menu->cursor, c.cursor) << "start " << c.start << " move " << c.n;
        delete menu;
    }
}

TEST_F(ScenarioMenu, DownOnTheLastSelectableRowScrollsInstead)
{
    adv::CMenu* menu = make_menu({0, 0, 0, adv::ROW_UNSELECTABLE}, adv::MENU_NO_INPUT_LOCK);
    menu->height = 60;
    menu->Layout();
    menu->Activate();
    menu->MoveCursor(2);
    EXPECT_EQ(menu->scroll, 30);
    frame({DIK_DOWN});
    EXPECT_EQ(menu->cursor, 2);
    EXPECT_EQ(menu->scroll, 60);
}

TEST_F(ScenarioMenu, ReturnHeldDecidesOnce)
{
    adv::CMenu* menu = make_menu({0, 0}, adv::MENU_NO_INPUT_LOCK);
    menu->Activate();
    for (int i = 0; i < 4; ++i)
        frame({DIK_RETURN});
    EXPECT_EQ(std::count(messages().begin(), messages().end(), message_t{adv::MENU_DECIDE, 0}), 1);
    frame();
    frame({DIK_NUMPADENTER});
    EXPECT_EQ(std::count(messages().begin(), messages().end(), message_t{adv::MENU_DECIDE, 0}), 2);
}

TEST_F(ScenarioMenu, UpHeldRepeatsAfterTheFirstDelay)
{
    input->repeatDelay = 0.5;
    input->repeatInterval = 0.25;
    adv::CMenu* menu = make_menu({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, adv::MENU_NO_INPUT_LOCK);
    menu->Activate();
    menu->MoveCursor(9);
    const int expected[] = {8, 8, 8, 8, 7, 7, 6};
    for (int cursor : expected) {
        frame({DIK_NUMPAD8}, 0.125);
        EXPECT_EQ(menu->cursor, cursor);
    }
}

TEST_F(ScenarioMenu, TheKeyThatOpenedAMenuActsOnlyAfterAllKeysAreUp)
{
    struct {
        std::uint32_t flags;
        int cursor_while_held;
    } const cases[] = {{0, 0}, {adv::MENU_NO_INPUT_LOCK, 1}};
    for (const auto& c : cases) {
        adv::menu_globals() = {};
        adv::menu_globals().layoutRead = true;
        frame({DIK_DOWN});
        adv::CMenu* menu = make_menu({0, 0, 0}, c.flags);
        menu->Activate();
        frame({DIK_DOWN});
        frame({DIK_DOWN}, 0.125);
        EXPECT_EQ(menu->cursor, c.cursor_while_held) << c.flags;
        frame();
        frame({DIK_DOWN});
        EXPECT_EQ(menu->cursor, c.cursor_while_held + 1) << c.flags;
        delete menu;
    }
}

TEST_F(ScenarioMenu, CancelKeysAndTheirMessage)
{
    adv::CMenu* menu = make_menu({0, 0}, adv::MENU_NO_INPUT_LOCK);
    menu->Activate();
    menu->MoveCursor(1);
    for (int key : {DIK_ESCAPE, DIK_BACK, DIK_SPACE}) {
        messages().clear();
        frame();
        frame({key});
        EXPECT_TRUE(received(adv::MENU_CANCEL, 1)) << key;
    }
}

TEST_F(ScenarioMenu, DestroyingTheActiveMenuActivatesTheNewestUsableOne)
{
    adv::CMenu* usable = make_menu({0});
    make_menu({0})->flags |= adv::MENU_HIDDEN;
    make_menu({0})->flags |= adv::MENU_DISABLED;
    make_menu({});
    adv::CMenu* active = make_menu({0});
    active->Activate();
    delete active;
    EXPECT_EQ(adv::menu_globals().active, usable);
    EXPECT_FALSE(adv::CMenu::AllHidden());
}

TEST_F(ScenarioMenu, CreationVetoDeletesTheMenu)
{
    answers() = {{adv::MENU_CREATED, 1}};
    EXPECT_EQ((new adv::CMenu)->Create(0, 30, recording_callback, 0, 0), nullptr);
    EXPECT_TRUE(adv::menu_globals().menus.empty());
    EXPECT_TRUE(adv::CMenu::AllHidden());
}

TEST_F(ScenarioMenu, ScrollPartsShowOnlyWhereThereIsMoreToSee)
{
    use_frame_parts();
    adv::CMenu* menu = make_menu({0, 0, 0, 0}, adv::MENU_NO_INPUT_LOCK);
    menu->height = 60;
    menu->Layout();
    menu->Activate();
    adv::CMenu::DrawAll();
    EXPECT_TRUE(menu->flags & adv::MENU_DRAWN);
    EXPECT_NE(menu->downArrowRect.bottom, 0);
    EXPECT_EQ(menu->upArrowRect.bottom, 0);
    EXPECT_NE(menu->thumbRect.bottom, 0);
    EXPECT_TRUE(received(adv::MENU_ALL_DRAWN, 0));

    menu->MoveCursor(3);
    frame();
    adv::CMenu::DrawAll();
    EXPECT_EQ(menu->downArrowRect.bottom, 0);
    EXPECT_NE(menu->upArrowRect.bottom, 0);
}

TEST_F(ScenarioMenu, ItemRectsAreClippedToTheContent)
{
    adv::CMenu* menu = make_menu({0, 0, 0});
    menu->height = 45;
    menu->Layout();
    RECT rect{};
    ASSERT_TRUE(menu->GetItemRect(&rect, 1));
    EXPECT_EQ(rect.top, menu->innerRect.top + 30);
    EXPECT_EQ(rect.bottom, menu->innerRect.bottom);
    EXPECT_FALSE(menu->GetItemRect(&rect, 3));
    EXPECT_THROW(menu->GetItem(3), std::out_of_range);
}

TEST_F(ScenarioMenu, NegativeIndexesMeanTheCursorRowWhenThereIsOne)
{
    adv::CMenu* menu = make_menu({0, 0, 0});
    menu->height = 45;
    menu->Layout();
    const RECT untouched{-7, -7, -7, -7};
    struct case_t {
        const char* what;
        int cursor, scroll, index;
        bool written;
        int top, bottom; // relative to the list's top
    };
    const int h = menu->itemHeight, list = menu->innerRect.bottom - menu->innerRect.top;
    const case_t cases[] = {
        {"-1 is the cursor's row", 1, 0, -1, true, h, std::min(2 * h, list)},
        {"any negative index is", 0, 0, -5, true, 0, h},
        {"no cursor: no row", -1, 0, -1, false, 0, 0},
        {"the row count is no row", 0, 0, 3, false, 0, 0},
        {"a row scrolled wholly above lies on the top", 0, 3 * h, 0, true, 0, 0},
        {"a row scrolled wholly below lies on the bottom", 2, -3 * h, 2, true, list, list},
    };
    for (const case_t& c : cases) {
        menu->cursor = c.cursor;
        menu->scroll = c.scroll;
        RECT rect = untouched;
        EXPECT_EQ(menu->GetItemRect(&rect, c.index), c.written) << c.what;
        if (c.written) {
            EXPECT_EQ(rect.top - menu->innerRect.top, c.top) << c.what;
            EXPECT_EQ(rect.bottom - menu->innerRect.top, c.bottom) << c.what;
        } else {
            EXPECT_EQ(rect.top, untouched.top) << c.what;
            EXPECT_EQ(rect.bottom, untouched.bottom) << c.what;
        }
    }
    // A menu without rows has no cursor row either.
    adv::CMenu* empty = make_menu({});
    RECT rect = untouched;
    for (int index : {-1, 0, -3})
        EXPECT_FALSE(empty->GetItemRect(&rect, index)) << index;
    EXPECT_EQ(rect.left, untouched.left);
}

} // namespace

namespace {

class ScenarioMenuMouse : public orvane::test::menu_test {
protected:
    void click_at(POINT at)
    {
        platform::dinput::set_pointer_position(at.x, at.y);
        input->prevMouse = input->mouse;
        input->prevKeys = input->keys;
        input->mouse = {};
        input->mouse.rgbButtons[0] = 0x80;
        adv::CMenu::Update(1.0 / 60);
    }
    static POINT row_point(const adv::CMenu& menu, int row)
    {
        return {menu.innerRect.left + 5, menu.innerRect.top + row * menu.itemHeight + menu.itemHeight / 2};
    }
};

TEST_F(ScenarioMenuMouse, HoverMovesTheCursorAndAClickOnItDecides)
{
    adv::CMenu* menu = make_menu({0, adv::ROW_UNSELECTABLE, 0}, adv::MENU_NO_INPUT_LOCK);
    menu->Activate();
    struct {
        int row, cursor;
    } const hovers[] = {{2, 2}, {1, 2}, {0, 0}};
    for (const auto& hover : hovers) {
        const POINT at = row_point(*menu, hover.row);
        platform::dinput::set_pointer_position(at.x, at.y);
        adv::CMenu::OnWindowMessage(WM_MOUSEMOVE);
        EXPECT_EQ(menu->cursor, hover.cursor) << hover.row;
    }
    EXPECT_TRUE(received(adv::MENU_HOVER, std::intptr_t(row_point(*menu, 0).y << 16 | row_point(*menu, 0).x)));
    frame();
    click_at(row_point(*menu, 0));
    EXPECT_TRUE(received(adv::MENU_DECIDE, 0));
}

TEST_F(ScenarioMenuMouse, AClickOutsideAModalMenuSendsMinusOne)
{
    adv::CMenu* menu = make_menu({0, 0}, adv::MENU_NO_INPUT_LOCK | adv::MENU_MODAL);
    menu->Activate();
    frame();
    click_at({5, 5});
    EXPECT_TRUE(received(adv::MENU_DECIDE, -1));
    EXPECT_FALSE(received(adv::MENU_DECIDE, 0));
}

TEST_F(ScenarioMenuMouse, HoverOverAnotherMenuMakesItActive)
{
    adv::CMenu* first = make_menu({0, 0}, adv::MENU_NO_INPUT_LOCK);
    first->y = 400;
    first->Layout();
    adv::CMenu* second = make_menu({0, 0}, adv::MENU_NO_INPUT_LOCK);
    second->Activate();
    const POINT at = row_point(*first, 1);
    platform::dinput::set_pointer_position(at.x, at.y);
    adv::CMenu::OnWindowMessage(WM_MOUSEMOVE);
    EXPECT_EQ(adv::menu_globals().active, first);
    EXPECT_EQ(first->cursor, 1);

    second->flags |= adv::MENU_MODAL;
    second->Activate();
    adv::CMenu::OnWindowMessage(WM_MOUSEMOVE);
    EXPECT_EQ(adv::menu_globals().active, second) << "a modal menu keeps the mouse";
}

TEST_F(ScenarioMenuMouse, TheWheelScrollsByWholeRows)
{
    adv::CMenu* menu = make_menu({0, 0, 0, 0, 0, 0}, adv::MENU_NO_INPUT_LOCK);
    menu->height = 60;
    menu->Layout();
    menu->Activate();
    input->wheelNotch = 120;
    input->wheelStep = 60;
    input->wheelRearm = 59;
    frame();
    input->mouse.lZ = -120; // towards the player: down
    adv::CMenu::Update(1.0 / 60);
    EXPECT_TRUE(received(adv::MENU_WHEEL, 1));
    EXPECT_EQ(menu->scroll, 30);
}

} // namespace
