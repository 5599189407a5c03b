#include "front/http/http_client.h"

namespace orvane::front {
namespace {

class client_connection_t final : public app::http_connection_t {
public:
    client_connection_t() { http_client_open(client_); }
    ~client_connection_t() override { http_client_close(client_); }

    bool open_url(const std::string& url) override { return http_open_url(client_, url.c_str()); }
    bool post(const std::string& url, const app::http_form_t& form) override { return http_post(client_, url.c_str(), form); }
    bool read(void* buffer, std::uint32_t size, std::uint32_t* count, bool single) override
    {
        return http_read(client_, buffer, size, count, single);
    }
    HINTERNET request() const override { return client_.request; }

private:
    http_client client_;
};

std::unique_ptr<app::http_connection_t> make_client_connection()
{
    return std::make_unique<client_connection_t>();
}

} // namespace

void install_http_client()
{
    app::set_http_connection_factory(make_client_connection);
}

} // namespace orvane::front
