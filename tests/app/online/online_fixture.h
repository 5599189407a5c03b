#pragma once
#include "app/online/info_server.h"
#include "app/online/online_config.h"
#include "foundation/settings/settings.h"
#include "front/http/http_client.h"
#include "platform/win/dialog.h"
#include "platform/win/window.h"
#include "support/http_server/loopback_server.h"

#include <gtest/gtest.h>

namespace orvane::test {

// The shell's online functions against a loopback server: network allowed, an account set,
// both servers' addresses below the test's own server, dialogs headless with an empty answer
// queue.
class online_test : public testing::Test {
protected:
    void SetUp() override
    {
        front::install_http_client();
        saved_info_url_ = app::info_server_url;
        saved_update_url_ = app::update_server_url;
        app::info_server_url = server.url("/info/");
        app::update_server_url = server.url("/update/");
        settings.connect_network = 1;
        app::set_user_account(std::string(12, '\x01').append("player"));
        platform::win::use_headless_video();
        ASSERT_NE(platform::win::early_window(), nullptr);
        platform::win::clear_dialog_answers();
        platform::win::clear_shown_dialogs();
    }
    void TearDown() override
    {
        platform::win::clear_dialog_answers();
        app::info_server_url = saved_info_url_;
        app::update_server_url = saved_update_url_;
        settings = settings_t{};
        app::set_http_connection_factory(nullptr);
    }

    loopback_server server;

private:
    std::string saved_info_url_;
    std::string saved_update_url_;
};

} // namespace orvane::test
