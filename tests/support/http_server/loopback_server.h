#pragma once
#include <httplib.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvane::test {

// What a handler saw of one request.
struct recorded_request_t {
    std::string method;
    std::string target; // path and query as sent
    httplib::Headers headers;
    std::string body;                 // empty for a multipart body, which httplib takes apart:
    httplib::MultipartFormDataMap parts; // its parts by name

    std::string header(const std::string& name) const;
};

// An HTTP server on 127.0.0.1 at a free port, serving the routes given before it starts, and
// keeping every request its routes received. Stopped when the object goes.
class loopback_server {
public:
    using handler_t = std::function<void(const httplib::Request&, httplib::Response&)>;

    loopback_server();
    ~loopback_server();
    loopback_server(const loopback_server&) = delete;
    loopback_server& operator=(const loopback_server&) = delete;

    void get(const std::string& path, handler_t handler);
    void post(const std::string& path, handler_t handler);
    void start();

    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path) const;
    std::vector<recorded_request_t> requests() const;

private:
    handler_t recording(handler_t handler);

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex lock_;
    std::vector<recorded_request_t> requests_;
};

// Keeps the bytes of one request exactly as they came (httplib takes multipart bodies apart)
// and answers it with a fixed text.
class raw_request_capture {
public:
    explicit raw_request_capture(std::string answer_body);
    ~raw_request_capture();
    raw_request_capture(const raw_request_capture&) = delete;
    raw_request_capture& operator=(const raw_request_capture&) = delete;

    std::string url(const std::string& path) const;
    // Waits for the request: the head up to the blank line, and the body its length declared.
    std::string head();
    std::string body();

private:
    void serve();

    int listener_ = -1;
    int port_ = 0;
    std::string answer_body_;
    std::string head_;
    std::string body_;
    std::thread thread_;
};

} // namespace orvane::test
