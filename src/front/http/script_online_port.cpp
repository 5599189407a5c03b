#include "front/http/script_online_port.h"

#include "app/online/http_port.h"
#include "app/online/info_server.h"
#include "app/online/login_params.h"
#include "app/online/update_check.h"
#include "app/online/web_links.h"
#include "foundation/log/log.h"
#include "foundation/log/version.h"
#include "foundation/settings/settings.h"
#include "foundation/text/base64.h"
#include "front/http/url_codec.h"
#include "platform/fs/desktop_open.h"

#include <array>
#include <cstring>

namespace orvane::front {

namespace {

// The scripts' text results are copied out of buffers of this many bytes.
constexpr std::size_t script_text_limit = 4095;

// The maker's and the shops' pages the scripts open by number (1 to 9). Empty in this build:
// an empty entry opens nothing.
constexpr std::array<const char*, 9> numbered_web_pages = {"", "", "", "", "", "", "", "", ""};

std::string cut_to_script_limit(std::string text)
{
    if (text.size() > script_text_limit)
        text.resize(script_text_limit);
    return text;
}

} // namespace

script_online_port_t::script_online_port_t(script::online_port& effect_test, opener_t opener)
    : effect_test_(effect_test), opener_(std::move(opener))
{
}

bool script_online_port_t::IsLogin()
{
    return settings.connect_network != 0 && app::is_logged_in();
}

std::string script_online_port_t::RequestGameServer(const char* page, const char* extra)
{
    std::string answer;
    if (!app::open_info_session(page, extra, answer))
        return "";
    return cut_to_script_limit(std::move(answer));
}

std::string script_online_port_t::EncodeBase64(const char* text, bool flag)
{
    // The encoder's one option covers both the escaping and its line breaks.
    return cut_to_script_limit(base64_encode(text, text ? std::strlen(text) : 0, flag));
}

std::string script_online_port_t::UrlEncode(const char* text)
{
    return cut_to_script_limit(url_encode(text ? text : ""));
}

void script_online_port_t::ShowWebSite(int n, const char* address)
{
    if (n < 0 || n > static_cast<int>(numbered_web_pages.size()))
        return;
    const std::string target = n == 0 ? (address ? address : "") : numbered_web_pages[n - 1];
    if (n > 0 && target.empty()) {
        log_printf("_ShowWebSite : page %d has no address in this build.", n);
        return;
    }
    // The script's text goes no further than the browser: the desktop would open a file or a
    // program just as readily. The address itself is not logged.
    if (!app::is_web_address(target)) {
        log_printf("_ShowWebSite : refused an address that is not an http or https web address.");
        return;
    }
    opener_(target);
}

std::string script_online_port_t::QueryName(int n)
{
    const char* name = nullptr;
    switch (n) {
    case 1: name = version_file_description(); break;
    case 2: name = version_product_name(); break;
    case 3: name = version_company_name(); break;
    default: break;
    }
    return name ? name : "";
}

bool script_online_port_t::CheckUpdate()
{
    // Only the query: nothing is downloaded, so nothing can be run.
    if (settings.connect_network == 0)
        return false;
    auto connection = app::open_http_connection();
    std::string reply;
    return connection && app::query_update_version(*connection, reply);
}

void script_online_port_t::EFFTEST_SetEnable(bool on)
{
    effect_test_.EFFTEST_SetEnable(on);
}

void script_online_port_t::EFFTEST_Release()
{
    effect_test_.EFFTEST_Release();
}

bool script_online_port_t::EFFTEST_Create(const char* a, const char* b)
{
    return effect_test_.EFFTEST_Create(a, b);
}

bool script_online_port_t::EFFTEST_AddObject(const char* name, float n1, float n2, float n3, float n4, float n5,
                                             float n6, float n7, float n8, float n9)
{
    return effect_test_.EFFTEST_AddObject(name, n1, n2, n3, n4, n5, n6, n7, n8, n9);
}

void script_online_port_t::EFFTEST_Capture()
{
    effect_test_.EFFTEST_Capture();
}

bool script_online_port_t::EFFTEST_Begin()
{
    return effect_test_.EFFTEST_Begin();
}

void install_script_online_port()
{
    static script_online_port_t port(script::ports::online.get(), platform::fs::open_with_desktop);
    script::ports::online.install(port);
}

} // namespace orvane::front
