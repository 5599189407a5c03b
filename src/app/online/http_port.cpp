#include "app/online/http_port.h"

#include <atomic>

namespace orvane::app {
namespace {
std::atomic<http_connection_factory_t> installed_factory{nullptr};
}

void set_http_connection_factory(http_connection_factory_t factory)
{
    installed_factory = factory;
}

std::unique_ptr<http_connection_t> open_http_connection()
{
    const auto factory = installed_factory.load();
    return factory ? factory() : nullptr;
}

} // namespace orvane::app
