#include "platform/http/wininet.h"
#include "support/http_server/loopback_server.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

using orvane::test::loopback_server;

struct cracked_t {
    char scheme[32] = {};
    char host[256] = {};
    char user[128] = {};
    char password[128] = {};
    char path[2048] = {};
    char extra[1024] = {};
    URL_COMPONENTSA parts{};

    cracked_t()
    {
        parts.dwStructSize = sizeof parts;
        parts.lpszScheme = scheme;
        parts.dwSchemeLength = sizeof scheme;
        parts.lpszHostName = host;
        parts.dwHostNameLength = sizeof host;
        parts.lpszUserName = user;
        parts.dwUserNameLength = sizeof user;
        parts.lpszPassword = password;
        parts.dwPasswordLength = sizeof password;
        parts.lpszUrlPath = path;
        parts.dwUrlPathLength = sizeof path;
        parts.lpszExtraInfo = extra;
        parts.dwExtraInfoLength = sizeof extra;
    }
};

TEST(CrackUrl, SplitsEveryComponent)
{
    struct case_t {
        const char* url;
        int scheme;
        const char* host;
        int port;
        const char* user;
        const char* password;
        const char* path;
        const char* extra;
    };
    const case_t cases[] = {
        {"http://example.test/news/index.php?product=a&b=c", INTERNET_SCHEME_HTTP, "example.test", 80, "", "", "/news/index.php", "?product=a&b=c"},
        {"https://u:p@host.test:8443/a#frag", INTERNET_SCHEME_HTTPS, "host.test", 8443, "u", "p", "/a", "#frag"},
        {"http://host.test", INTERNET_SCHEME_HTTP, "host.test", 80, "", "", "", ""},
        {"http://[::1]:99/x", INTERNET_SCHEME_HTTP, "::1", 99, "", "", "/x", ""},
        {"gopher://host.test/x", INTERNET_SCHEME_UNKNOWN, "host.test", 0, "", "", "/x", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        cracked_t out;
        ASSERT_TRUE(InternetCrackUrlA(c.url, 0, 0, &out.parts));
        EXPECT_EQ(out.parts.nScheme, c.scheme);
        EXPECT_STREQ(out.host, c.host);
        EXPECT_EQ(out.parts.nPort, c.port);
        EXPECT_STREQ(out.user, c.user);
        EXPECT_STREQ(out.password, c.password);
        EXPECT_STREQ(out.path, c.path);
        EXPECT_STREQ(out.extra, c.extra);
    }
}

TEST(CrackUrl, RejectsWhatIsNoAbsoluteUrlOrDoesNotFit)
{
    for (const char* url : {"no scheme here", "http://", "http://host:99999/", "http://host:8x/"}) {
        cracked_t out;
        EXPECT_FALSE(InternetCrackUrlA(url, 0, 0, &out.parts)) << url;
    }
    cracked_t out;
    out.parts.dwHostNameLength = 4;
    EXPECT_FALSE(InternetCrackUrlA("http://longhost/", 0, 0, &out.parts));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

class WinInet : public testing::Test {
protected:
    void SetUp() override { session_ = InternetOpenA(nullptr, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0); }
    void TearDown() override
    {
        InternetCloseHandle(session_);
        set_receive_timeout(30000);
    }

    static void set_receive_timeout(DWORD milliseconds)
    {
        ASSERT_TRUE(InternetSetOptionA(nullptr, INTERNET_OPTION_RECEIVE_TIMEOUT, &milliseconds, sizeof milliseconds));
    }

    // Reads until the end of the answer or a failure; false on failure.
    static bool read_all(HINTERNET request, std::string& out)
    {
        char buffer[7];
        for (;;) {
            DWORD got = 0;
            if (!InternetReadFile(request, buffer, sizeof buffer, &got))
                return false;
            if (got == 0)
                return true;
            out.append(buffer, got);
        }
    }

    HINTERNET session_ = nullptr;
};

TEST_F(WinInet, GetReadsTheWholeAnswerAndItsHeaders)
{
    loopback_server server;
    server.get("/page", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("hello, loopback", "text/plain");
    });
    server.get("/none", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            sink.write("gone", 4);
            sink.done();
            return true;
        });
    });
    server.start();

    HINTERNET request = InternetOpenUrlA(session_, server.url("/page?x=1").c_str(), nullptr, 0, 0, 0);
    ASSERT_NE(request, nullptr);
    std::string body;
    EXPECT_TRUE(read_all(request, body));
    EXPECT_EQ(body, "hello, loopback");
    DWORD status = 0, size = sizeof status;
    ASSERT_TRUE(HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr));
    EXPECT_EQ(status, 200u);
    char length[16];
    size = sizeof length;
    ASSERT_TRUE(HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH, length, &size, nullptr));
    EXPECT_STREQ(length, "15");
    InternetCloseHandle(request);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/page?x=1");

    // A status other than 200 is no failure of the layer; an answer without a length has none.
    request = InternetOpenUrlA(session_, server.url("/none").c_str(), nullptr, 0, 0, 0);
    ASSERT_NE(request, nullptr);
    body.clear();
    EXPECT_TRUE(read_all(request, body));
    EXPECT_EQ(body, "gone");
    size = sizeof length;
    EXPECT_FALSE(HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH, length, &size, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_HTTP_HEADER_NOT_FOUND);
    InternetCloseHandle(request);
}

TEST_F(WinInet, OnlyHttpAndHttpsAreSpokenAlsoAcrossRedirects)
{
    loopback_server server;
    server.get("/elsewhere", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("file:///etc/passwd");
    });
    server.get("/moved", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/page"); });
    server.get("/page", [](const httplib::Request&, httplib::Response& response) { response.set_content("here", "text/plain"); });
    server.start();

    EXPECT_EQ(InternetOpenUrlA(session_, "file:///etc/passwd", nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_UNRECOGNIZED_SCHEME);
    EXPECT_EQ(InternetOpenUrlA(session_, server.url("/elsewhere").c_str(), nullptr, 0, 0, 0), nullptr);

    HINTERNET request = InternetOpenUrlA(session_, server.url("/moved").c_str(), nullptr, 0, 0, 0);
    ASSERT_NE(request, nullptr);
    std::string body;
    EXPECT_TRUE(read_all(request, body));
    EXPECT_EQ(body, "here");
    InternetCloseHandle(request);
}

TEST_F(WinInet, AnUnreachableServerFailsTheOpen)
{
    std::string url;
    {
        loopback_server gone; // its port is free again once it has stopped
        gone.start();
        url = gone.url("/");
    }
    EXPECT_EQ(InternetOpenUrlA(session_, url.c_str(), nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_CANNOT_CONNECT);
}

TEST_F(WinInet, ACutAnswerFailsAfterItsBytesAndAStalledOneTimesOut)
{
    loopback_server server;
    server.get("/cut", [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("only part", 9);
            return false; // the server drops the connection
        });
    });
    server.get("/stall", [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(10, "text/plain", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset == 0)
                sink.write("start", 5);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(600));
            return offset == 0;
        });
    });
    server.start();

    HINTERNET request = InternetOpenUrlA(session_, server.url("/cut").c_str(), nullptr, 0, 0, 0);
    ASSERT_NE(request, nullptr);
    std::string body;
    EXPECT_FALSE(read_all(request, body));
    EXPECT_EQ(body, "only part");
    InternetCloseHandle(request);

    set_receive_timeout(200);
    request = InternetOpenUrlA(session_, server.url("/stall").c_str(), nullptr, 0, 0, 0);
    ASSERT_NE(request, nullptr);
    body.clear();
    EXPECT_FALSE(read_all(request, body));
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_TIMEOUT);
    EXPECT_EQ(body, "start");
    InternetCloseHandle(request);
}

TEST_F(WinInet, StreamedBodyMustMatchItsDeclaredLength)
{
    loopback_server server;
    server.post("/up", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("got " + request.body, "text/plain");
    });
    server.start();

    cracked_t where;
    ASSERT_TRUE(InternetCrackUrlA(server.url("/up").c_str(), 0, 0, &where.parts));
    HINTERNET connection = InternetConnectA(session_, where.host, where.parts.nPort, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
    ASSERT_NE(connection, nullptr);
    for (const char* length : {"Content-Length: 5\r\n", "Content-Length: 6\r\n"}) {
        HINTERNET request = HttpOpenRequestA(connection, "POST", "/up", nullptr, nullptr, nullptr, 0, 0);
        ASSERT_NE(request, nullptr);
        ASSERT_TRUE(HttpAddRequestHeadersA(request, length, 0xFFFFFFFF, HTTP_ADDREQ_FLAG_ADD));
        ASSERT_TRUE(HttpSendRequestExA(request, nullptr, nullptr, 0, 0));
        DWORD written = 0;
        ASSERT_TRUE(InternetWriteFile(request, "ab", 2, &written));
        ASSERT_TRUE(InternetWriteFile(request, "cde", 3, &written));
        const bool matches = std::string(length).find('5') != std::string::npos;
        EXPECT_EQ(HttpEndRequestA(request, nullptr, 0, 0) != FALSE, matches) << length;
        if (matches) {
            std::string body;
            EXPECT_TRUE(read_all(request, body));
            EXPECT_EQ(body, "got abcde");
        }
        InternetCloseHandle(request);
    }
    InternetCloseHandle(connection);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(WinInet, ClosedHandlesAreRefusedAndTheSessionHearsOfClosing)
{
    static int closings = 0;
    closings = 0;
    InternetSetStatusCallback(session_, [](HINTERNET, DWORD_PTR, DWORD status, void*, DWORD) {
        if (status == INTERNET_STATUS_HANDLE_CLOSING)
            ++closings;
    });
    HINTERNET connection = InternetConnectA(session_, "host.test", 80, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
    ASSERT_TRUE(InternetCloseHandle(connection));
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(InternetCloseHandle(connection));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    DWORD got = 0;
    char byte;
    EXPECT_FALSE(InternetReadFile(connection, &byte, 1, &got));
}

} // namespace
