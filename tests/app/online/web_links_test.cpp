#include "app/online/web_links.h"

#include "foundation/log/version.h"
#include "platform/text/cp932.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"
#include "support/fake_desktop.h"

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

class WebLinks : public testing::Test {
protected:
    void SetUp() override
    {
        platform::win::use_headless_video();
        ASSERT_NE(platform::win::early_window(), nullptr);
        platform::win::clear_dialog_answers();
        platform::win::clear_shown_dialogs();
    }
    void TearDown() override
    {
        link_shell() = {};
        platform::win::clear_dialog_answers();
    }

    bool command(UINT id, LRESULT& result)
    {
        return handle_link_command(nullptr, WM_COMMAND, id, 0, result);
    }

    test::fake_desktop desktop;
};

TEST(LinkMenu, DeletesManualShopAndAddOnItemsAndNamesTheMaker)
{
    const auto changes = link_menu_changes();
    EXPECT_EQ(changes.deleted, (std::vector<UINT>{41028, 41037, 41023}));
    ASSERT_EQ(changes.texts.size(), 2u);
    EXPECT_EQ(changes.texts[0].command, 41021u);
    EXPECT_EQ(platform::text::cp932_to_utf8(changes.texts[0].text), std::string(version_company_name()) + "へ移動(&O)");
    EXPECT_EQ(changes.texts[1].command, 41022u);
    EXPECT_EQ(platform::text::cp932_to_utf8(changes.texts[1].text), std::string(version_product_name()) + "のページへ移動(&P)");
}

TEST_F(WebLinks, WindowedOpensAtOnceAndOtherCommandsAreNotLinks)
{
    LRESULT result = -1;
    EXPECT_FALSE(command(41024, result));
    EXPECT_FALSE(command(40001, result));
    ASSERT_TRUE(command(41021, result));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(desktop.opened(), *link_address(41021) + "\n");
    EXPECT_TRUE(link_address(41021)->starts_with("https://"));
    EXPECT_TRUE(link_address(41028)->ends_with("doc/manual.pdf")) << *link_address(41028);
    EXPECT_TRUE(platform::win::shown_dialogs().empty());
}

TEST_F(WebLinks, FullScreenAsksFirstAndADisguiseOpensNothing)
{
    bool full_screen = true;
    int toggles = 0;
    link_shell().full_screen = [&] { return full_screen; };
    link_shell().toggle_screen_mode = [&] {
        ++toggles;
        full_screen = false;
    };

    LRESULT result = -1;
    platform::win::queue_dialog_answer(IDNO);
    ASSERT_TRUE(command(41022, result));
    EXPECT_EQ(toggles, 0);
    EXPECT_EQ(platform::text::cp932_to_utf8(platform::win::shown_dialogs().at(0).title), "警告！");

    platform::win::queue_dialog_answer(IDYES);
    ASSERT_TRUE(command(41022, result));
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(desktop.opened(), *link_address(41022) + "\n");

    desktop.clear();
    link_shell().disguise_active = [] { return true; };
    ASSERT_TRUE(command(41040, result));
    EXPECT_EQ(desktop.opened(false), ""); // a start would have been made before the call returned
}

} // namespace
} // namespace orvane::app
