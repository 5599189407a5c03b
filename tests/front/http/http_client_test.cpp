#include "front/http/http_client.h"
#include "support/http_server/loopback_server.h"
#include "support/temp_folder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <regex>
#include <thread>

namespace {

using namespace orvane;
using orvane::test::loopback_server;

class HttpClient : public testing::Test {
protected:
    void SetUp() override { front::http_client_open(client_); }
    void TearDown() override { front::http_client_close(client_); }

    // The patient read into a buffer of `size`.
    std::string read_answer(std::uint32_t size, bool* ok = nullptr)
    {
        std::string buffer(size, '\0');
        std::uint32_t count = 0;
        const bool read = front::http_read(client_, buffer.data(), size, &count, false);
        if (ok)
            *ok = read;
        buffer.resize(count);
        return buffer;
    }

    front::http_client client_;
};

TEST_F(HttpClient, GetSendsTheUrlAsGivenAndReadsTheWholeAnswer)
{
    loopback_server server;
    server.get("/lorvik_1/news", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(5000, 'n'), "text/plain");
    });
    server.start();

    ASSERT_TRUE(front::http_open_url(client_, server.url("/lorvik_1/news?product=lorvik_1&account=a%2bb").c_str()));
    // An answer longer than the buffer is cut at the buffer's size.
    bool ok = false;
    EXPECT_EQ(read_answer(4096, &ok), std::string(4096, 'n'));
    EXPECT_TRUE(ok);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/lorvik_1/news?product=lorvik_1&account=a%2bb");
    EXPECT_EQ(requests[0].header("Cache-Control"), "");
}

TEST_F(HttpClient, PatientReadWaitsForASlowServerAndEndsOnAnAnswerWithoutLength)
{
    loopback_server server;
    server.get("/slow", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= 9) {
                sink.done();
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            sink.write("abc", 3);
            return true;
        });
    });
    server.get("/open-ended", [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            if (offset == 0)
                sink.write("no length", 9);
            else
                sink.done();
            return true;
        });
    });
    server.get("/empty", [](const httplib::Request&, httplib::Response& response) { response.set_content("", "text/plain"); });
    server.start();

    ASSERT_TRUE(front::http_open_url(client_, server.url("/slow").c_str()));
    bool ok = false;
    EXPECT_EQ(read_answer(4096, &ok), "abcabcabc");
    EXPECT_TRUE(ok);

    ASSERT_TRUE(front::http_open_url(client_, server.url("/open-ended").c_str()));
    EXPECT_EQ(read_answer(4096, &ok), "no length");
    EXPECT_TRUE(ok);

    ASSERT_TRUE(front::http_open_url(client_, server.url("/empty").c_str()));
    EXPECT_EQ(read_answer(4096, &ok), "");
    EXPECT_TRUE(ok);
}

TEST_F(HttpClient, AServerThatClosesEarlyFailsTheRead)
{
    loopback_server server;
    server.get("/cut", [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(4000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("101\n", 4);
            return false;
        });
    });
    server.start();

    ASSERT_TRUE(front::http_open_url(client_, server.url("/cut").c_str()));
    bool ok = true;
    read_answer(4096, &ok);
    EXPECT_FALSE(ok);
}

TEST_F(HttpClient, SingleReadsAndTheAvailableCount)
{
    loopback_server server;
    server.get("/a", [](const httplib::Request&, httplib::Response& response) { response.set_content("abcdef", "text/plain"); });
    server.start();

    ASSERT_TRUE(front::http_open_url(client_, server.url("/a").c_str()));
    std::uint32_t available = 0;
    ASSERT_TRUE(front::http_read(client_, nullptr, 0, &available, false));
    EXPECT_EQ(available, 6u);
    char buffer[4];
    std::uint32_t count = 0;
    ASSERT_TRUE(front::http_read(client_, buffer, 4, &count, true));
    EXPECT_EQ(std::string(buffer, count), "abcd");
}

TEST_F(HttpClient, WithoutASessionOrARequestEverythingFails)
{
    front::http_client closed;
    char byte;
    std::uint32_t count = 0;
    EXPECT_FALSE(front::http_open_url(closed, "http://127.0.0.1:9/"));
    EXPECT_FALSE(front::http_read(closed, &byte, 1, &count, false));
    EXPECT_FALSE(front::http_post(closed, "http://127.0.0.1:9/", {}));
    EXPECT_FALSE(front::http_read(client_, &byte, 1, &count, false));
}

TEST_F(HttpClient, StatusHandlerHearsOfItsOwnSessionOnly)
{
    static int heard = 0;
    heard = 0;
    client_.status_handler = [](front::http_client*, HINTERNET, DWORD_PTR, DWORD status, void*, DWORD) {
        if (status == INTERNET_STATUS_HANDLE_CLOSING)
            ++heard;
    };
    front::http_client other;
    front::http_client_open(other);
    front::http_client_close(other);
    EXPECT_EQ(heard, 0);
    front::http_client_close(client_);
    EXPECT_EQ(heard, 1);
    front::http_client_open(client_);
}

TEST_F(HttpClient, UrlEncodedPostCarriesTheFixedHeadersAndTheEncodedPairs)
{
    loopback_server server;
    // "../" names a page beside the product's folder: the dot segments are resolved.
    server.post("/ss_upload.php", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("100 thanks", "text/plain");
    });
    server.start();

    app::http_form_t form;
    form.fields = {{"name1", "value 1"}, {"na&me2", "v=2"}};
    ASSERT_TRUE(front::http_post(client_, server.url("/lorvik_1/../ss_upload.php?product=lorvik_1").c_str(), form));
    EXPECT_EQ(read_answer(4095), "100 thanks");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/ss_upload.php?product=lorvik_1");
    EXPECT_EQ(request.body, "name1=value%201&na%26me2=v%3D2");
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.header("Accept"), "*/*");
    EXPECT_EQ(request.header("Accept-Language"), "ja-JP");
    EXPECT_EQ(request.header("Connection"), "Keep-Alive");
    EXPECT_EQ(request.header("Cache-Control"), "no-cache");
}

TEST_F(HttpClient, MultipartPostSendsFilesThenFieldsWithAnExactLength)
{
    test::raw_request_capture server("100 ok");
    test::temp_folder folder;
    const auto shot = folder / "shot.png";
    test::write_file_bytes(shot, std::string("\x89PNG\r\n\x1a\n\0data", 13));

    app::http_form_t form;
    form.fields = {{"comment", "my title"}, {"secret", "0"}};
    form.files = {{"ss", "", shot}, {"memo", "0123456789", {}}};
    ASSERT_TRUE(front::http_post(client_, server.url("/up").c_str(), form));
    EXPECT_EQ(read_answer(4095), "100 ok");

    const std::string head = server.head();
    const std::string body = server.body();
    EXPECT_TRUE(head.starts_with("POST /up HTTP/1.1\r\n")) << head;
    std::smatch match;
    ASSERT_TRUE(std::regex_search(head, match, std::regex("\r\nContent-Type: multipart/form-data; boundary=(-{27}[0-9a-f]{12})\r\n")))
        << head;
    const std::string boundary = match[1];
    EXPECT_NE(head.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"), std::string::npos) << head;
    for (const char* line : {"Accept:*/*", "Accept-Language: ja-JP", "Connection: Keep-Alive", "Cache-Control: no-cache"})
        EXPECT_NE(head.find(std::string("\r\n") + line + "\r\n"), std::string::npos) << line;

    const std::string memo_start = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"memo\"; filename=\"";
    const auto memo = body.find(memo_start);
    ASSERT_NE(memo, std::string::npos);
    const auto memo_name_end = body.find('"', memo + memo_start.size());
    const std::string memo_name = body.substr(memo + memo_start.size(), memo_name_end - memo - memo_start.size());
    // A part in memory is named by its index among the parts, never by where its bytes lie.
    EXPECT_EQ(memo_name, "1");

    // The file's own name only: its folder would tell the server the player's home.
    EXPECT_EQ(body.find(folder.path().string()), std::string::npos);
    const std::string expected =
        "--" + boundary + "\r\nContent-Disposition: form-data; name=\"ss\"; filename=\"shot.png" +
        "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + std::string("\x89PNG\r\n\x1a\n\0data", 13) + "\r\n" +
        memo_start + memo_name + "\"\r\nContent-Type: application/octet-stream\r\n\r\n0123456789\r\n" +
        "--" + boundary + "\r\nContent-Disposition: form-data; name=\"comment\"\r\n\r\nmy title\r\n" +
        "--" + boundary + "\r\nContent-Disposition: form-data; name=\"secret\"\r\n\r\n0\r\n" +
        "--" + boundary + "--\r\n";
    EXPECT_EQ(body, expected);
}

TEST_F(HttpClient, PostFailsWithoutSendingWhenAFileIsMissingOrTheBodyIsTooLong)
{
    loopback_server server;
    server.post("/up", [](const httplib::Request&, httplib::Response& response) { response.set_content("100 ok", "text/plain"); });
    server.start();

    app::http_form_t missing;
    missing.files = {{"ss", "", "/nonexistent/shot.png"}};
    EXPECT_FALSE(front::http_post(client_, server.url("/up").c_str(), missing));

    front::http_client_close(client_);
    front::http_client_open(client_);
    app::http_form_t long_form;
    long_form.fields = {{"comment", std::string(2100, 'x')}};
    EXPECT_FALSE(front::http_post(client_, server.url("/up").c_str(), long_form));
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
