// The network group of the launcher's settings page, turn by turn.
#include "front/launcher/network_options.h"

#include "app/online/online_fixture.h"
#include "app/frame/scripted_frame.h"
#include "foundation/settings/registry.h"

using namespace orvane;

namespace {

class NetworkOptions : public test::online_test {
protected:
    void SetUp() override
    {
        online_test::SetUp();
        server.get("/update/", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content("100\nname=Game\n", "text/plain");
        });
        server.start();
        page.body = front::draw_network_options;
    }
    void TearDown() override
    {
        for (const char* name : {"ConnectNetwork", "AutoUpdate"})
            reg_delete_value(settings_key::product, "main", name);
        online_test::TearDown();
    }

    platform::win::dialog_t page;
};

} // namespace

TEST_F(NetworkOptions, TheUpdateBoxTakesNoChangeWhileTheNetworkIsOff)
{
    settings.auto_update = 1;
    test::scripted_frame_t frame(page);
    frame.turn(front::connect_network_check);
    EXPECT_EQ(settings.connect_network, 0u);
    EXPECT_EQ(reg_read_main_dword("ConnectNetwork", 1), 0u);
    EXPECT_EQ(settings.auto_update, 1u);
    frame.turn(front::auto_update_check);
    EXPECT_EQ(settings.auto_update, 1u);
    EXPECT_EQ(reg_read_main_dword("AutoUpdate", 7), 7u) << "nothing stored";
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(NetworkOptions, TickingTheUpdateBoxWithTheNetworkOnChecksAtOnce)
{
    settings.auto_update = 0;
    test::scripted_frame_t frame(page);
    frame.turn(front::auto_update_check);
    EXPECT_EQ(settings.auto_update, 1u);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(frame.result) << "no update: the launcher stays";
    frame.turn(front::auto_update_check);
    EXPECT_EQ(settings.auto_update, 0u);
    EXPECT_EQ(reg_read_main_dword("AutoUpdate", 7), 0u);
    EXPECT_EQ(server.requests().size(), 1u) << "clearing the box checks nothing";
}

TEST_F(NetworkOptions, TheResetTicksBothBoxesAndStoresThemAsOne)
{
    settings.connect_network = 0;
    settings.auto_update = 0;
    reg_write_dword("main", "AutoUpdate", 0);
    front::reset_network_options();
    EXPECT_EQ(settings.connect_network, 1u);
    EXPECT_EQ(settings.auto_update, 1u);
    EXPECT_EQ(reg_read_main_dword("ConnectNetwork", 7), 1u) << "written, not deleted";
    EXPECT_EQ(reg_read_main_dword("AutoUpdate", 7), 1u);
    EXPECT_TRUE(server.requests().empty()) << "the reset checks for no update";
}
