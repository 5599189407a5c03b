#include "script/global_utilities.h"

#include "app/window/text_request.h"
#include "core/lua_glue.h"
#include "core/ports.h"
#include "foundation/files/cfile.h"
#include "foundation/files/disk_find.h"
#include "foundation/files/path_table.h"
#include "foundation/types/installed_part.h"
#include "platform/text/cp932.h"
#include "platform/win/window.h"
#include "script/script_host.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace orvane::script {

std::function<void(lua_State*)> register_battle_globals;
std::function<void(lua_State*)> register_test_globals;

namespace {

constexpr int program_folder_category = 0;
constexpr char once_key[] = "_orvane::bind_to_global_for_lua";
// The last keyboard message of the range that is dropped before the text box opens.
constexpr UINT WM_UNICHAR = 0x0109;

std::shared_ptr<app::INPUTTEXTINFO> pending_input;

// Lists the files (or folders) that match the last argument, a pattern under the program
// folder ("*" without one); hidden entries are left out.
int list_entries(lua_State* L, bool folders)
{
    int count = lua_gettop(L);
    std::string pattern = count > 0 ? luaL_checkstring(L, count) : "*";
    const char* path = resolve_resource_path(data_path_table, program_folder_category, pattern);
    lua_newtable(L);
    if (!path)
        return 1;
    int index = 0;
    for (const disk_entry& entry : find_on_disk(platform::text::cp932_to_utf16(path))) {
        bool folder = entry.attributes & FILE_ATTRIBUTE_DIRECTORY;
        if (folder != folders || entry.name.empty() || entry.name[0] == u'.')
            continue;
        std::string name = platform::text::utf16_to_cp932(entry.name);
        lua_pushlstring(L, name.data(), name.size());
        lua_rawseti(L, -2, ++index);
    }
    return 1;
}

int find_file(lua_State* L)
{
    return list_entries(L, false);
}

int find_dir(lua_State* L)
{
    return list_entries(L, true);
}

int input_text(lua_State* L)
{
    std::string prompt = lua_isstring(L, 1) ? lua_tostring(L, 1) : "";
    std::string default_text = lua_isstring(L, 2) ? lua_tostring(L, 2) : "";
    lua_settop(L, 0);
    // Keys typed before the box opens must not land in it.
    MSG message;
    while (PeekMessage(&message, nullptr, WM_KEYDOWN, WM_UNICHAR, PM_REMOVE)) {
    }
    core::input_port().refresh_devices();
    pending_input = app::request_input_text(std::move(prompt), std::move(default_text));
    return 0;
}

int inputed_text(lua_State* L)
{
    if (!pending_input) {
        lua_pushinteger(L, -2);
        return 1;
    }
    auto input = std::move(pending_input);
    lua_pushinteger(L, input->ok ? 1 : 0);
    lua_pushlstring(L, input->text.data(), input->text.size());
    return 2;
}

int argc(lua_State* L)
{
    lua_pushinteger(L, lua_gettop(L));
    return 1;
}

int argv(lua_State* L)
{
    int count = lua_gettop(L);
    int n = int(lua_tointeger(L, 1));
    if (n < 0)
        n += count;
    if (n <= 0 || n >= count) {
        lua_pushnil(L);
        return 1;
    }
    lua_pushvalue(L, n + 1);
    return 1;
}

int reduce(lua_State* L)
{
    if (lua_gettop(L) == 0)
        return luaL_error(L, "There is nothing in the arguments.");
    int n = int(lua_tointeger(L, 1));
    lua_remove(L, 1);
    int left = lua_gettop(L);
    if (n < 0) {
        lua_settop(L, std::max(left + n, 0));
    } else {
        for (int i = 0; i < n && lua_gettop(L) > 0; ++i)
            lua_remove(L, 1);
    }
    return lua_gettop(L);
}

int nil_coalescing(lua_State* L)
{
    while (lua_gettop(L) > 0 && lua_isnil(L, 1))
        lua_remove(L, 1);
    if (lua_gettop(L) == 0)
        return luaL_error(L, "There is no non-nil arguments.");
    lua_settop(L, 1);
    return 1;
}

int remove_no_print_char_global(lua_State* L)
{
    std::string text = lua_isstring(L, 1) ? lua_tostring(L, 1) : "";
    std::string cleaned = remove_no_print_char(text, lua_toboolean(L, 2));
    lua_pushlstring(L, cleaned.data(), cleaned.size());
    return 1;
}

// IsFinite also takes numeric strings; the other tests only numbers.
template <bool (*Test)(double), bool TakesStrings>
int number_test(lua_State* L)
{
    bool number = TakesStrings ? lua_isnumber(L, 1) != 0 : lua_type(L, 1) == LUA_TNUMBER;
    lua_pushboolean(L, number && Test(lua_tonumber(L, 1)));
    return 1;
}

bool is_finite(double x)
{
    return std::isfinite(x);
}

bool is_infinite(double x)
{
    return std::isinf(x);
}

bool is_nan(double x)
{
    return std::isnan(x);
}

bool is_tag_character(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The length of the leading markup run.
std::size_t markup_prefix_length(std::u16string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        char16_t c = text[at];
        if (c == u'*' || c == u'@' || c == u'+' || c == u'!') {
            ++at;
        } else if (c == u'&' && at + 1 < text.size() && text[at + 1] != u'\n') {
            bool sign = text[at + 1] == u'+' || text[at + 1] == u'-';
            at += sign && at + 2 < text.size() && text[at + 2] != u'\n' ? 3 : 2;
        } else {
            break;
        }
    }
    return at;
}

} // namespace

std::string remove_no_print_char(const std::string& text, bool strip_prefix)
{
    std::u16string wide = platform::text::cp932_to_utf16(text);
    std::u16string_view rest = wide;
    if (strip_prefix)
        rest.remove_prefix(markup_prefix_length(rest));
    std::u16string cleaned;
    for (std::size_t at = 0; at < rest.size();) {
        char16_t open = rest[at];
        if (open == u'[' || open == u'{') {
            char16_t close = open == u'[' ? u']' : u'}';
            std::size_t end = at + 1;
            while (end < rest.size() && is_tag_character(rest[end]))
                ++end;
            if (end < rest.size() && rest[end] == close) {
                at = end + 1;
                continue;
            }
        }
        cleaned += rest[at++];
    }
    return platform::text::utf16_to_cp932(cleaned);
}

bool bind_to_global_for_lua()
{
    ScriptHost* host = script_host();
    if (!host)
        return false;
    lua_State* L = host->state;
    if (!L)
        return true;
    const luaL_Reg globals[] = {
        {"_find_file", find_file},
        {"_find_dir", find_dir},
        {"_input_text", input_text},
        {"_inputed_text", inputed_text},
        {"_argc", argc},
        {"_argv", argv},
        {"_reduce", reduce},
        {"_nil_coalescing", nil_coalescing},
        {"_remove_no_print_char", remove_no_print_char_global},
        {"IsFinite", number_test<is_finite, true>},
        {"IsInfinite", number_test<is_infinite, false>},
        {"IsNaN", number_test<is_nan, false>},
    };
    for (const luaL_Reg& global : globals)
        lua_register(L, global.name, global.func);
    lua::register_once(L, once_key, [](lua_State* state) {
        run_if(register_battle_globals, state);
        run_if(register_test_globals, state);
    });
    return true;
}

} // namespace orvane::script
