#include "front/launcher/login_test.h"

#include "app/online/info_server.h"
#include "app/online/login_params.h"
#include "front/launcher/account_record.h"

#include <utility>

namespace orvane::front {

namespace {

login_outcome_t ask_login_page()
{
    std::string reply;
    if (!app::open_info_session("../login.html", nullptr, reply))
        return {};
    login_reply_t parsed = parse_login_reply(reply);
    app::set_login_state(std::move(parsed.params), parsed.code == login_success_code);
    return {true, parsed.code, std::move(parsed.message)};
}

} // namespace

void login_test_t::start()
{
    if (thread_.joinable())
        return;
    finished_.store(false, std::memory_order_relaxed);
    thread_ = std::thread([this] {
        outcome_ = ask_login_page();
        finished_.store(true, std::memory_order_release);
    });
}

std::optional<login_outcome_t> login_test_t::take_outcome()
{
    if (!thread_.joinable() || !finished_.load(std::memory_order_acquire))
        return std::nullopt;
    thread_.join();
    return std::move(outcome_);
}

void login_test_t::join()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace orvane::front
