#include "app/online/info_server.h"

#include "foundation/log/version.h"
#include "foundation/settings/settings.h"
#include "app/online/online_fixture.h"

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

std::string version_query()
{
    const auto* version = module_version();
    return "product=lorvik_1&type=trial&major=" + std::to_string(version->product_version_ms >> 16) +
           "&minor=" + std::to_string(version->product_version_ms & 0xFFFF) +
           "&revision=" + std::to_string(version->product_version_ls >> 16);
}

class InfoServer : public test::online_test {};

TEST_F(InfoServer, QueryCarriesTheVersionAndTheEncodedAccount)
{
    set_user_account("");
    EXPECT_EQ(build_info_query(), version_query());

    // A record of only its 12 header bytes, or shorter, sends an empty account.
    for (std::size_t size : {12, 5}) {
        set_user_account(std::string(size, 'h'));
        EXPECT_EQ(build_info_query(), version_query() + "&account=") << size;
    }

    set_user_account(std::string(12, 'h') + "\xfb\xff");
    EXPECT_EQ(build_info_query(), version_query() + "&account=%2b%2f8=");

    // The encoder's line break after 76 characters stays in the query, escaped so that it
    // cannot end the request line.
    set_user_account(std::string(12, 'h') + std::string(60, 'a'));
    const std::string encoded = build_info_query().substr(version_query().size() + 9);
    std::string expected;
    for (int i = 0; i < 19; ++i)
        expected += "YWFh";
    EXPECT_EQ(encoded, expected + "%0D%0AYWFh");
}

TEST_F(InfoServer, AnAccountPastItsCapacityIsRefusedAndNothingIsSent)
{
    const std::string longest(user_account_capacity, 'h');
    EXPECT_TRUE(set_user_account(longest));
    EXPECT_EQ(user_account(), longest);
    EXPECT_FALSE(set_user_account(longest + "h"));
    EXPECT_TRUE(user_account().empty());
    EXPECT_EQ(build_info_query(), version_query());
}

TEST_F(InfoServer, FetchesPagesBesideTheProductFolderWithTheQuery)
{
    server.get("/info/login.html", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("OK", "text/html");
    });
    server.get("/info/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("index", "text/html");
    });
    server.start();

    std::string answer;
    ASSERT_TRUE(open_info_session("../login.html", nullptr, answer));
    EXPECT_EQ(answer, "OK");
    ASSERT_TRUE(open_info_session(nullptr, "page=2", answer));
    EXPECT_EQ(answer, "index");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/info/login.html?" + build_info_query());
    EXPECT_EQ(requests[1].target, "/info/?" + build_info_query() + "&page=2");
}

TEST_F(InfoServer, NothingIsSentWithoutNetworkPermissionOrAccount)
{
    server.get("/info/", [](const httplib::Request&, httplib::Response& response) { response.set_content("x", "text/plain"); });
    server.start();
    std::string answer;

    settings.connect_network = 0;
    EXPECT_FALSE(open_info_session(nullptr, nullptr, answer));
    EXPECT_FALSE(info_post({}, answer));
    settings.connect_network = 1;
    set_user_account("");
    EXPECT_FALSE(open_info_session(nullptr, nullptr, answer));
    EXPECT_TRUE(server.requests().empty());

    // No client installed: every request fails.
    set_user_account(std::string(13, 'a'));
    set_http_connection_factory(nullptr);
    EXPECT_FALSE(open_info_session(nullptr, nullptr, answer));
}

TEST_F(InfoServer, PostsTheFormToTheUploadPage)
{
    server.post("/info/ss_upload.php", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("100 thank you\r\n", "text/plain");
    });
    server.start();

    std::string answer;
    ASSERT_TRUE(info_post({{{"comment", "hello"}, {"secret", "0"}}, {}}, answer));
    EXPECT_EQ(answer, "100 thank you\r\n");
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/info/ss_upload.php?" + build_info_query());
    EXPECT_EQ(request.body, "comment=hello&secret=0");
}

TEST(InfoUrl, LoggedAddressesLoseTheirQuery)
{
    EXPECT_EQ(url_without_query("https://info.test/lorvik_1/?product=a&account=secret"), "https://info.test/lorvik_1/");
    EXPECT_EQ(url_without_query("file:///doc/index.html#top"), "file:///doc/index.html");
    EXPECT_EQ(url_without_query("https://info.test/"), "https://info.test/");
}

} // namespace
} // namespace orvane::app
