#include "app/launcher/news_page.h"

#include "foundation/log/log.h"
#include "foundation/log/version.h"
#include "app/online/online_fixture.h"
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
        "<html><head><title>News</title><style>p { color: red; }</style><script>var a = '<b>';</script></head>\n"
        "<body><h1>News</h1><p>Version   1.05 &amp; more&nbsp;soon.<br>Second line</p>\n"
        "<a href=\"https://info.test/item?a=1&amp;b=2\">Read <b>more</b></a> <a name=x>anchor</a>"
        "<A HREF='mailto:support@info.test'>Mail</A></body></html>");
    EXPECT_EQ(content.text, "News\n\nVersion 1.05 & more soon.\nSecond line\n\nRead more anchorMail");
    ASSERT_EQ(content.links.size(), 2u);
    EXPECT_EQ(content.links[0].text, "Read more");
    EXPECT_EQ(content.links[0].address, "https://info.test/item?a=1&amp;b=2");
    EXPECT_EQ(content.links[1].address, "mailto:support@info.test");

    const auto utf8_page = parse_news_page("<meta charset=\"UTF-8\"><p>お知らせ</p>");
    EXPECT_EQ(utf8_page.text, platform::text::utf8_to_cp932("お知らせ"));
}

// Blocks start on lines of their own: headings and paragraphs after an empty line, list items
// each after its bullet; the page's title is the window's and not shown beside its heading.
TEST(NewsPage, BlocksAreLinesOfTheirOwnAndListItemsHaveBullets)
{
    using platform::text::utf8_to_cp932;
    const struct {
        const char* name;
        const char* page;
        const char* text; // UTF-8
    } cases[] = {
        {"the title once", "<title>お知らせ</title><h1>お知らせ</h1><p>本文</p>", "お知らせ\n\n本文"},
        {"a heading inside a line", "text<h2>Heading</h2>more", "text\n\nHeading\n\nmore"},
        {"list items", "<p>Lead</p><ul><li>one</li><li> two <b>bold</b></li></ul>after",
         "Lead\n\n・one\n・two bold\n\nafter"},
        {"an item without its end tag", "<ol><li>first<li>second</ol>", "・first\n・second"},
        {"a link in an item", "<ul><li><a href=\"https://info.test/\">site</a></li></ul>", "・site"},
        {"two breaks leave an empty line", "a<br><br><br>b", "a\n\nb"},
        {"comments and scripts are never text", "<p>a<!-- <p>hidden</p> --><script>run()</script>b</p>", "ab"},
        {"a lone '<' is text", "<p>1 < 2</p>", "1 < 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto content = parse_news_page(utf8_to_cp932(c.page));
        EXPECT_EQ(platform::text::cp932_to_utf8(content.text), c.text);
    }
    const auto linked = parse_news_page("<ul><li><a href=\"https://info.test/\">site</a></li></ul>");
    ASSERT_EQ(linked.links.size(), 1u);
    EXPECT_EQ(linked.links[0].text, "site") << "without the bullet";
}

// A page that is not markup is shown as the text it is, its lines kept.
TEST(NewsPage, APageThatIsNotMarkupIsShownAsItsPlainText)
{
    const struct {
        const char* name;
        const char* page;
        const char* text;
    } cases[] = {
        {"a tag that does not end", "plain <unclosed", "plain <unclosed"},
        {"a tag cut by the next", "<p>one<b two</p>", "<p>one<b two</p>"},
        {"a comment that does not end", "<p>a</p><!-- b", "<p>a</p><!-- b"},
        {"no tag at all", "line one\r\n  line two\r\n\r\n", "line one\n  line two"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto content = parse_news_page(c.page);
        EXPECT_EQ(content.text, c.text);
        EXPECT_TRUE(content.links.empty());
    }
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
    EXPECT_EQ(page.content().text, "Hello\n\nx");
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
