#include "app/news_page.h"

#include "foundation/log.h"
#include "foundation/version.h"
#include "online_fixture.h"
#include "platform/text/cp932.h"
#include "support/fake_desktop.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace orvane::app {
namespace {

void wait_until_loaded(const news_page_t& page)
{
    for (int i = 0; i < 1000 && !page.loaded(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(page.loaded());
}

TEST(NewsPage, TextAndLinksOfAPage)
{
    const auto content = parse_news_page(
        "<html><head><style>p { color: red; }</style><script>var a = '<b>';</script></head>\n"
        "<body><h1>News</h1><p>Version   1.05 &amp; more&nbsp;soon.<br>Second line</p>\n"
        "<a href=\"https://info.test/item?a=1&amp;b=2\">Read <b>more</b></a> <a name=x>anchor</a>"
        "<A HREF='mailto:support@info.test'>Mail</A></body></html>");
    EXPECT_EQ(content.text, "News\nVersion 1.05 & more soon.\nSecond line\nRead more anchorMail");
    ASSERT_EQ(content.links.size(), 2u);
    EXPECT_EQ(content.links[0].text, "Read more");
    EXPECT_EQ(content.links[0].address, "https://info.test/item?a=1&amp;b=2");
    EXPECT_EQ(content.links[1].address, "mailto:support@info.test");

    const auto utf8_page = parse_news_page("<meta charset=\"UTF-8\"><p>お知らせ</p>");
    EXPECT_EQ(utf8_page.text, platform::text::utf8_to_cp932("お知らせ"));
    EXPECT_EQ(parse_news_page("plain <unclosed").text, "plain");
}

TEST(NewsPage, OnlyWebLinksLeaveForTheBrowser)
{
    test::fake_desktop desktop;
    EXPECT_FALSE(open_news_link("mailto:support@info.test"));
    EXPECT_FALSE(open_news_link("file:///etc/passwd"));
    EXPECT_FALSE(open_news_link("HTTPS://info.test/")); // the schemes compare as written
    EXPECT_EQ(desktop.opened(false), "");
    EXPECT_TRUE(open_news_link("https://info.test/a"));
    EXPECT_EQ(desktop.opened(), "https://info.test/a\n");
}

class News : public test::online_test {};

TEST_F(News, OfflineTheLocalIndexCarriesTheQueryAndTheTitle)
{
    settings.connect_network = 0;
    const std::string url = news_url();
    const auto query = url.find('?');
    ASSERT_NE(query, std::string::npos);
    EXPECT_TRUE(url.substr(0, query).ends_with("doc/index.html")) << url;
    const std::string title = version_file_description();
    EXPECT_EQ(url.substr(query), "?" + build_info_query() + "&title=" + title) << "a title without blanks stays as it is";

    settings.connect_network = 1;
    EXPECT_EQ(news_url(), info_server_url + "?" + build_info_query());
}

TEST_F(News, OnlineThePageIsFetchedWithTheQueryEvenWithoutAccount)
{
    set_user_account("");
    server.get("/info/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<p>Hello</p><a href=\"https://info.test/x\">x</a>", "text/html");
    });
    server.start();

    news_page_t page(0);
    wait_until_loaded(page);
    EXPECT_EQ(page.content().text, "Hello\nx");
    EXPECT_EQ(server.requests().at(0).target, "/info/?" + build_info_query());
}

TEST_F(News, NavigationErrorsAreLoggedWithoutTheAccount)
{
    server.get("/info/", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    server.start();
    log_start();

    news_page_t page(1);
    wait_until_loaded(page);
    const std::string log = test::read_file_bytes(log_file_path());
    EXPECT_NE(log.find("[Infomation Navigate error]\r\nStatus code: 404\r\nURL        : " + server.url("/info/") + "\r\n\r\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("account"), std::string::npos);
    EXPECT_EQ(page.creation_flag(), 1);
}

} // namespace
} // namespace orvane::app
