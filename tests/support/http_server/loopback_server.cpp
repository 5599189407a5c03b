#include "support/http_server/loopback_server.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <stdexcept>

namespace orvane::test {

std::string recorded_request_t::header(const std::string& name) const
{
    const auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

loopback_server::loopback_server()
{
    // Requests to the loopback address never go through a proxy of the machine.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    // One request per connection: an answer without a length ends when the connection closes.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("loopback server: no port");
}

loopback_server::~loopback_server()
{
    server_.stop();
    if (thread_.joinable())
        thread_.join();
}

void loopback_server::get(const std::string& path, handler_t handler)
{
    server_.Get(path, recording(std::move(handler)));
}

void loopback_server::post(const std::string& path, handler_t handler)
{
    server_.Post(path, recording(std::move(handler)));
}

void loopback_server::start()
{
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running())
        std::this_thread::yield();
}

std::string loopback_server::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<recorded_request_t> loopback_server::requests() const
{
    std::lock_guard lock(lock_);
    return requests_;
}

loopback_server::handler_t loopback_server::recording(handler_t handler)
{
    return [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard lock(lock_);
            requests_.push_back({request.method, request.target, request.headers, request.body, request.files});
        }
        handler(request, response);
    };
}

raw_request_capture::raw_request_capture(std::string answer_body) : answer_body_(std::move(answer_body))
{
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 1) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("raw capture: no port");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

raw_request_capture::~raw_request_capture()
{
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    if (thread_.joinable())
        thread_.join();
}

std::string raw_request_capture::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string raw_request_capture::head()
{
    if (thread_.joinable())
        thread_.join();
    return head_;
}

std::string raw_request_capture::body()
{
    head();
    return body_;
}

void raw_request_capture::serve()
{
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0)
        return;
    std::string received;
    std::size_t head_end = std::string::npos;
    std::size_t wanted = 0;
    char buffer[4096];
    for (;;) {
        if (head_end == std::string::npos && (head_end = received.find("\r\n\r\n")) != std::string::npos) {
            head_ = received.substr(0, head_end + 4);
            const auto at = head_.find("Content-Length: ");
            wanted = at == std::string::npos ? 0 : std::stoul(head_.substr(at + 16));
        }
        if (head_end != std::string::npos && received.size() >= head_end + 4 + wanted)
            break;
        const auto got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        received.append(buffer, static_cast<std::size_t>(got));
    }
    if (head_end != std::string::npos)
        body_ = received.substr(head_end + 4);
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(answer_body_.size()) +
                               "\r\nConnection: close\r\n\r\n" + answer_body_;
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(connection);
}

} // namespace orvane::test
