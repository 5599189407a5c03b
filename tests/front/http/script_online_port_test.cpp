// The scripts' online members: the login state, the information server, the encoders, the
// version names, web pages and the update query.
#include "front/http/script_online_port.h"

#include "app/online/login_params.h"
#include "app/online/online_fixture.h"
#include "foundation/log/version.h"
#include "foundation/text/base64.h"
#include "front/log_text.h"
#include "front/http/url_codec.h"

#include <string>
#include <vector>

using namespace orvane;

namespace {

// Counts what reaches it, so a test can see that the effect test's members still arrive.
class effect_test_double_t final : public script::online_port {
public:
    bool EFFTEST_Begin() override { return ++begun > 0; }
    bool EFFTEST_Create(const char* a, const char* b) override
    {
        created = std::string(a) + "," + b;
        return true;
    }
    int begun = 0;
    std::string created;
};

class ScriptOnlinePort : public test::online_test {
protected:
    void SetUp() override
    {
        online_test::SetUp();
        log_start();
        server.get("/info/lorvik_1/game.php", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("100 ok\r\nscore=3\r\n", "text/plain");
        });
        server.get("/update/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("101\nname=Game\nfile=http://127.0.0.1:1/files/setup.exe\n", "text/plain");
        });
        server.start();
    }
    void TearDown() override
    {
        app::set_login_state({}, false);
        online_test::TearDown();
    }

    effect_test_double_t effect_test;
    std::vector<std::string> opened;
    front::script_online_port_t port{effect_test, [this](const std::string& address) {
                                         opened.push_back(address);
                                         return true;
                                     }};
};

} // namespace

TEST_F(ScriptOnlinePort, ShowWebSiteOpensOnlyWebAddressesAndNothingAboveNine)
{
    const struct {
        int n;
        const char* address;
        bool opened;
    } cases[] = {
        {0, "https://www.example.org/page?a=1", true},
        {0, "HTTP://Example.org", true},
        {0, "http://user@example.org:8080/", true},
        {0, "file:///etc/passwd", false},
        {0, "/usr/bin/xterm", false},
        {0, "javascript:alert(1)", false},
        {0, "http:/example.org", false},
        {0, "https://", false},
        {0, "http:///path", false},
        {0, "http://:80/", false},
        {0, "http://example.org/a b", false},
        {0, "-https://example.org", false},
        {0, "", false},
        {0, nullptr, false},
        {1, "https://www.example.org/", false}, // the numbered pages are empty in this build
        {9, "https://www.example.org/", false},
        {10, "https://www.example.org/", false},
        {-1, "https://www.example.org/", false},
    };
    for (const auto& c : cases) {
        opened.clear();
        port.ShowWebSite(c.n, c.address);
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.n << " " << (c.address ? c.address : "nil");
        if (c.opened && !opened.empty()) {
            EXPECT_EQ(opened.front(), c.address);
        }
    }
    const std::string log = test::log_text();
    EXPECT_NE(log.find("_ShowWebSite : refused an address"), std::string::npos);
    EXPECT_NE(log.find("_ShowWebSite : page 9 has no address"), std::string::npos);
    EXPECT_EQ(log.find("/etc/passwd"), std::string::npos) << "the refused address is not logged";
}

TEST_F(ScriptOnlinePort, QueryNameAnswersTheThreeVersionNamesAndEmptyOtherwise)
{
    EXPECT_EQ(port.QueryName(1), version_file_description());
    EXPECT_EQ(port.QueryName(2), version_product_name());
    EXPECT_EQ(port.QueryName(3), version_company_name());
    for (const int n : {0, 4, -1, 1000})
        EXPECT_EQ(port.QueryName(n), "") << n;
}

TEST_F(ScriptOnlinePort, EncodersMatchTheSharedOnesAndStopAtTheBufferSize)
{
    const std::string text = "a b&c\xfb\xff/+" + std::string(60, 'x');
    for (const bool flag : {false, true})
        EXPECT_EQ(port.EncodeBase64(text.c_str(), flag), base64_encode(text.data(), text.size(), flag)) << flag;
    EXPECT_NE(port.EncodeBase64(text.c_str(), true).find("\r\n"), std::string::npos) << "a long text is broken into lines";
    EXPECT_EQ(port.UrlEncode(text.c_str()), front::url_encode(text));
    EXPECT_EQ(port.UrlEncode(nullptr), "");
    const std::string long_text(2000, ' ');
    EXPECT_EQ(port.UrlEncode(long_text.c_str()).size(), 4095u);
    EXPECT_EQ(port.EncodeBase64(std::string(4000, 'x').c_str(), false).size(), 4095u);
}

TEST_F(ScriptOnlinePort, IsLoginNeedsTheNetworkAndASuccessfulTest)
{
    EXPECT_FALSE(port.IsLogin()) << "no test yet";
    app::set_login_state({{"nickname", "rin"}}, true);
    EXPECT_TRUE(port.IsLogin());
    settings.connect_network = 0;
    EXPECT_FALSE(port.IsLogin()) << "network off";
    settings.connect_network = 1;
    app::set_login_state({}, false);
    EXPECT_FALSE(port.IsLogin()) << "after a failed test";
}

TEST_F(ScriptOnlinePort, RequestGameServerSendsThePageAndBothTextsAndIsEmptyWhenDown)
{
    EXPECT_EQ(port.RequestGameServer("game.php", "mode=rank&n=2"), "100 ok\r\nscore=3\r\n");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& target = requests[0].target;
    EXPECT_TRUE(target.starts_with("/info/lorvik_1/game.php?product=lorvik_1&")) << target;
    EXPECT_TRUE(target.ends_with("&mode=rank&n=2")) << target;
    EXPECT_NE(target.find("&account="), std::string::npos) << target;

    EXPECT_EQ(port.RequestGameServer("absent.php", ""), "") << "a page the server does not have";
    app::info_server_url = "http://127.0.0.1:1/info/";
    EXPECT_EQ(port.RequestGameServer("game.php", "x=1"), "") << "server down";
    settings.connect_network = 0;
    app::info_server_url = server.url("/info/");
    EXPECT_EQ(port.RequestGameServer("game.php", "x=1"), "");
    EXPECT_EQ(server.requests().size(), 1u) << "the network off sends nothing";
}

TEST_F(ScriptOnlinePort, CheckUpdateOnlyAsksAndNeverFetchesWhatItNames)
{
    EXPECT_TRUE(port.CheckUpdate());
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].target.starts_with("/update/")) << requests[0].target;
    EXPECT_TRUE(opened.empty()) << "nothing is handed to the desktop";
    EXPECT_TRUE(platform::win::shown_dialogs().empty()) << "no download dialog";
    settings.connect_network = 0;
    EXPECT_FALSE(port.CheckUpdate());
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ScriptOnlinePort, TheEffectTestMembersStillReachTheirPort)
{
    EXPECT_TRUE(port.EFFTEST_Create("field", "chara"));
    EXPECT_EQ(effect_test.created, "field,chara");
    EXPECT_TRUE(port.EFFTEST_Begin());
    EXPECT_EQ(effect_test.begun, 1);
}
