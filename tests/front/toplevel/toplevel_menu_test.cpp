// The top-level menu host: one host and caller object for every open menu, the handler walk,
// the hook passes, the group close, the suspended scenario menus and the message flush.
#include "front/toplevel/toplevel_fixture.h"

#include "core/sprite_port.h"
#include "core/view_rect.h"
#include "platform/win/window.h"
#include "ui/menu2/balloon.h"
#include "ui/menu2/grid_menu.h"
#include "ui/menu2/widgets.h"

#include <algorithm>

namespace orvane::test {
namespace {

using front::live_toplevel;
using front::live_toplevel_caller;
using front::open_toplevel_menus;

char hook_a[] = "a";
char hook_b[] = "b";
char hook_c[] = "c";

TEST_F(toplevel_test, ASecondMenuSharesTheHostAndTheCallerAndTheLastOneTakesThemAway)
{
    front::add_toplevel_hook(recording_hook, hook_a);
    auto first = open();
    const std::weak_ptr<front::toplevel_t> host = live_toplevel();
    const std::weak_ptr<front::toplevel_menu_t::caller_t> caller = live_toplevel_caller();
    ASSERT_FALSE(host.expired() || caller.expired());
    EXPECT_TRUE(system_menu_on_top());

    auto second = open(false);
    EXPECT_EQ(live_toplevel(), host.lock());
    EXPECT_EQ(live_toplevel_caller(), caller.lock());
    EXPECT_EQ(std::count_if(CProcess::process_stack().begin(), CProcess::process_stack().end(),
                            [](const CProcess* p) { return p->is_named("SystemMenu"); }),
              1);
    EXPECT_EQ(open_toplevel_menus().front(), second);
    EXPECT_EQ(heard(), (std::vector<std::string>{"open:a"}));

    first->close(false);
    first.reset();
    EXPECT_FALSE(host.expired());
    EXPECT_EQ(heard().size(), 1u);

    second->close(false);
    second.reset();
    EXPECT_TRUE(host.expired());
    EXPECT_TRUE(caller.expired());
    EXPECT_TRUE(CProcess::IsTop("Game"));
    EXPECT_EQ(heard(), (std::vector<std::string>{"open:a", "close:a"}));
}

TEST_F(toplevel_test, TheMenusTextIs25PixelsAt1280x720AndFollowsTheViewDownTo10)
{
    const struct {
        int width, height, drawn_pixels;
    } cases[] = {{1280, 720, 25}, {960, 540, 18}, {1920, 1080, 37}, {320, 180, 10}};
    for (const auto& c : cases) {
        core::apply_letterbox(c.width, c.height);
        const auto menu = open();
        // As the toolkit draws it: the layout size scaled with the view.
        EXPECT_EQ(int(float(menu->menu().ItemFontSize()) * float(core::view_scale())), c.drawn_pixels) << c.width;
        menu->close(false);
    }
    core::apply_letterbox(1280, 720);
}

TEST_F(toplevel_test, TheNewestHandlerComesFirstAndOneClosingItsOwnMenuEndsTheWalk)
{
    std::vector<std::string> order;
    auto older = open(true, [&](fake_toplevel_menu&, UINT) {
        order.push_back("older");
        return true;
    });
    auto newer = open(true, [&](fake_toplevel_menu& self, UINT) {
        order.push_back("newer");
        self.close(false);
        return false;
    });
    newer.reset(); // the list is its only owner now

    EXPECT_EQ(live_toplevel()->Update(1.0 / 60), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"newer"}));
    ASSERT_EQ(open_toplevel_menus().size(), 1u);

    EXPECT_EQ(live_toplevel()->Update(1.0 / 60), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"newer", "older"}));
}

TEST_F(toplevel_test, AHandlerClosingTheLastMenuTakesTheHostAwayDuringTheWalk)
{
    open(true, [](fake_toplevel_menu& self, UINT) {
        self.close(false);
        return false;
    });
    const std::weak_ptr<front::toplevel_t> host = live_toplevel();
    EXPECT_EQ(CProcess::Top()->OnMessage(nullptr, WM_KEYDOWN, 0, 0), 0);
    EXPECT_TRUE(host.expired());
    EXPECT_TRUE(CProcess::IsTop("Game"));
}

TEST_F(toplevel_test, OpeningTellsTheHooksInOrderAndClosingInReverse)
{
    front::add_toplevel_hook(recording_hook, hook_a);
    front::add_toplevel_hook(recording_hook, hook_b);
    front::add_toplevel_hook(recording_hook, hook_c);
    open()->close(false);
    EXPECT_EQ(heard(), (std::vector<std::string>{"open:a", "open:b", "open:c", "close:c", "close:b", "close:a"}));

    EXPECT_TRUE(front::remove_toplevel_hook(recording_hook, hook_b));
    EXPECT_FALSE(front::remove_toplevel_hook(recording_hook, hook_b));
    heard().clear();
    open()->close(false);
    EXPECT_EQ(heard(), (std::vector<std::string>{"open:a", "open:c", "close:c", "close:a"}));
}

// Adds hook c when the menus open and removes hook b when they close.
void changing_hook(bool opened, void*)
{
    if (opened)
        front::add_toplevel_hook(recording_hook, hook_c);
    else
        front::remove_toplevel_hook(recording_hook, hook_b);
}

TEST_F(toplevel_test, AHookAddedDuringAPassWaitsForTheNextAndEveryOldHookIsCalledOnce)
{
    front::add_toplevel_hook(recording_hook, hook_a);
    front::add_toplevel_hook(recording_hook, hook_b);
    front::add_toplevel_hook(changing_hook, nullptr);

    auto menu = open();
    EXPECT_EQ(heard(), (std::vector<std::string>{"open:a", "open:b"}));
    EXPECT_EQ(front::toplevel_hook_count(), 4u);

    heard().clear();
    menu->close(false);
    menu.reset();
    // Backwards: c, then the changing hook, which removes b before its turn.
    EXPECT_EQ(heard(), (std::vector<std::string>{"close:c", "close:a"}));
}

TEST_F(toplevel_test, TheGroupCloseLeavesStandaloneMenus)
{
    auto standalone = open(false);
    open(true);
    open(true);
    EXPECT_TRUE(front::is_grouped_menu_open());

    EXPECT_TRUE(front::close_toplevel_group(false));
    ASSERT_EQ(open_toplevel_menus().size(), 1u);
    EXPECT_EQ(open_toplevel_menus().front(), standalone);
    EXPECT_FALSE(front::is_grouped_menu_open());
    EXPECT_FALSE(front::close_toplevel_group(false));
    EXPECT_TRUE(live_toplevel());
}

TEST_F(toplevel_test, ClosingByForceOrAConfirmedActionMarksTheCallerObject)
{
    auto kept = open(false);
    open(true)->close(false);
    EXPECT_FALSE(live_toplevel_caller()->forced);
    open(true);
    front::close_toplevel_group(true);
    EXPECT_TRUE(live_toplevel_caller()->forced);

    kept.reset();
    front::close_all_toplevel_menus();
    EXPECT_FALSE(live_toplevel_caller());
    open();
    EXPECT_FALSE(live_toplevel_caller()->forced);
    front::mark_toplevel_caller_forced();
    EXPECT_TRUE(live_toplevel_caller()->forced);
}

TEST_F(toplevel_test, ScenarioMenusAreSuspendedWhileTheHostLivesAndThoseGoneMeanwhileAreSkipped)
{
    adv::CMenu* kept = make_menu({0, 0});
    adv::CMenu* deleted = make_menu({0});
    kept->items[0]->color = 0xFF8040C0;
    kept->Activate();

    auto menu = open();
    EXPECT_EQ(kept->flags & (adv::MENU_DISABLED | adv::MENU_SUSPENDED), adv::MENU_DISABLED | adv::MENU_SUSPENDED);
    EXPECT_EQ(kept->items[0]->color, 0xFF402060u);
    EXPECT_EQ(menu2::CWidgets::GetInstance().barrier != 0, true);
    delete deleted;
    adv::CMenu* created = make_menu({0});
    created->items[0]->color = 0xFF8040C0;
    adv::CMenuItem added;
    kept->AddItem(added);
    kept->items[2]->color = 0xFF222222;

    menu->close(false);
    menu.reset();
    EXPECT_EQ(kept->flags & (adv::MENU_DISABLED | adv::MENU_SUSPENDED), 0u);
    EXPECT_EQ(kept->items[0]->color, 0xFF8040C0u);
    EXPECT_EQ(kept->items[2]->color, 0xFF222222u); // added meanwhile: left alone
    EXPECT_EQ(created->items[0]->color, 0xFF8040C0u);
    EXPECT_EQ(adv::menu_globals().active, kept);
    EXPECT_EQ(menu2::CWidgets::GetInstance().barrier, 0u);
}

TEST_F(toplevel_test, BalloonsAreHiddenWhileTheHostLivesAndThoseMadeOrGoneMeanwhileAreLeftAlone)
{
    using menu2::CBalloon;
    CBalloon* shown = CBalloon::CreateText(10, 10, "shown");
    CBalloon* hidden = CBalloon::CreateText(10, 60, "hidden");
    CBalloon* going = CBalloon::CreateText(10, 110, "going");
    hidden->state |= CBalloon::state_hidden;

    auto menu = open();
    EXPECT_TRUE(shown->state & CBalloon::state_hidden);
    EXPECT_TRUE(going->state & CBalloon::state_hidden);
    CBalloon::Destroy(going);
    CBalloon* made = CBalloon::CreateText(10, 160, "made");

    menu->close(false);
    menu.reset();
    EXPECT_FALSE(shown->state & CBalloon::state_hidden);
    EXPECT_TRUE(hidden->state & CBalloon::state_hidden);
    EXPECT_FALSE(made->state & CBalloon::state_hidden);
    for (CBalloon* balloon : {shown, hidden, made})
        CBalloon::Destroy(balloon);
}

// A sprite of the layers above, as the host sees it: its flag word.
class still_sprite_t : public core::sprite_t {
public:
    explicit still_sprite_t(std::uint32_t initial_flags) { flags = initial_flags; }
    void play(std::string_view, std::uint32_t) override {}
    void play_first(std::uint32_t) override {}
    bool has_label(std::string_view) const override { return false; }
    std::string motion() const override { return {}; }
    core::sprite_ptr copy() const override { return std::make_unique<still_sprite_t>(*this); }
    void draw() override {}
    RECT drawn_rect() const override { return {0, 0, -1, -1}; }
    std::vector<std::uint32_t> anchor_points() const override { return {}; }
};

TEST_F(toplevel_test, SpritesStandHiddenAndStillWhileTheHostLivesAndThoseMadeOrGoneMeanwhileAreLeftAlone)
{
    constexpr std::uint32_t visible = core::sprite_t::play_visible, running = core::sprite_t::play_running,
                            looping = core::sprite_t::play_looping;
    auto shown = std::make_unique<still_sprite_t>(visible | running | looping);
    auto stopped = std::make_unique<still_sprite_t>(visible);
    auto going = std::make_unique<still_sprite_t>(running);

    auto menu = open();
    EXPECT_EQ(shown->flags, looping);
    EXPECT_EQ(stopped->flags, 0u);
    going.reset();
    // A sprite made meanwhile may take the address of the one gone: it is not the host's.
    auto made = std::make_unique<still_sprite_t>(visible | running);
    // What the sprite's owner changed meanwhile outside the two bits stays.
    shown->flags |= 0x2;

    menu->close(false);
    menu.reset();
    EXPECT_EQ(shown->flags, visible | running | looping | 0x2);
    EXPECT_EQ(stopped->flags, visible);
    EXPECT_EQ(made->flags, visible | running);
}

TEST_F(toplevel_test, TheFlushesDropKeysAndButtonsAndKeepTheQuitRequestAndMouseMoves)
{
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    PostMessage(nullptr, WM_KEYDOWN, 'A', 0);
    PostMessage(nullptr, WM_CHAR, 'a', 0);
    PostQuitMessage(0);
    PostMessage(nullptr, WM_LBUTTONDOWN, 0, 0);
    PostMessage(nullptr, WM_MOUSEMOVE, 0, 0);
    PostMessage(nullptr, WM_KEYUP, 'A', 0);

    front::flush_key_messages();
    front::flush_mouse_messages();
    std::vector<UINT> left;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
        left.push_back(message.message);
    EXPECT_EQ(left, (std::vector<UINT>{WM_QUIT, WM_MOUSEMOVE}));
}

} // namespace
} // namespace orvane::test
