#include "app/online/web_links.h"

#include "foundation/files/path_table.h"
#include "foundation/log/version.h"
#include "foundation/types/installed_part.h"
#include "platform/fs/desktop_open.h"
#include "platform/fs/native_path.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"

#include <cstdio>

namespace orvane::app {
namespace {

constexpr UINT manual_command = 41028;

struct web_link_t {
    UINT command;
    const char* address;
};

// The maker's pages and the shops that sell the game.
constexpr web_link_t web_links[] = {
    {41021, "https://www.marlinnworks.example/"},
    {41022, "https://www.marlinnworks.example/lorvik/"},
    {41023, "https://www.marlinnworks.example/lorvik/addon/"},
    {41025, "https://download-shop.example/product/lorvik_1"},
    {41037, "https://download-shop.example/product/lorvik_1"},
    {41038, "https://second-shop.example/lorvik_1"},
    {41039, "https://third-shop.example/item/lorvik_1"},
    {41040, "https://mail-order.example/maker/marlinnworks"},
};

using platform::text::utf8_to_cp932;

std::string menu_text(const char* utf8_pattern, const char* name, const char* accelerator)
{
    char text[1024];
    std::snprintf(text, sizeof text, utf8_to_cp932(utf8_pattern).c_str(), name, accelerator);
    return text;
}

} // namespace

bool ask_to_leave_full_screen(HWND window)
{
    const std::string question = utf8_to_cp932("フルスクリーンモードが解除されますがよろしいですか？\n"
                                               "動作が不安定になることがありますのでセーブをお奨めします。");
    return MessageBox(window, question.c_str(), utf8_to_cp932("警告！").c_str(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

link_menu_changes_t link_menu_changes()
{
    return {{manual_command, 41037, 41023},
            {{41021, menu_text("%sへ移動%s", version_company_name(), "(&O)")},
             {41022, menu_text("%sのページへ移動%s", version_product_name(), "(&P)")}}};
}

bool is_web_address(std::string_view address)
{
    for (const unsigned char c : address)
        if (c <= 0x20 || c == 0x7F)
            return false;
    std::string_view rest;
    for (const std::string_view scheme : {"http://", "https://"})
        if (address.size() >= scheme.size() && platform::text::compare_no_case(address.substr(0, scheme.size()), scheme) == 0)
            rest = address.substr(scheme.size());
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    return !authority.empty() && authority.front() != ':';
}

std::optional<std::string> link_address(UINT command)
{
    if (command == manual_command) {
        const char* manual = resolve_resource_path(data_path_table, 4, "manual.pdf");
        if (!manual)
            return std::nullopt;
        return platform::fs::native_path(platform::text::cp932_to_utf16(manual)).string();
    }
    for (const auto& link : web_links)
        if (link.command == command)
            return link.address;
    return std::nullopt;
}

link_shell_t& link_shell()
{
    static link_shell_t shell;
    return shell;
}

bool handle_link_command(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result)
{
    auto address = link_address(static_cast<UINT>(wparam & 0xFFFF));
    if (!address)
        return false;
    const auto& shell = link_shell();
    if (ask_or(shell.disguise_active, false)) {
        address.reset();
    } else if (ask_or(shell.full_screen, false)) {
        if (ask_to_leave_full_screen(window)) {
            run_if(shell.toggle_screen_mode);
        } else {
            address.reset();
        }
    }
    if (address) {
        platform::fs::open_with_desktop(*address);
        result = 0;
    } else {
        result = DefWindowProc(window, message, wparam, lparam);
    }
    return true;
}

} // namespace orvane::app
