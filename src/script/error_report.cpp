#include "script/error_report.h"

#include "script/script_files.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace orvane::script {

namespace {

bool printable_name(const char* name)
{
    return name && name[0] != '\0' && name[0] != '(' && name[0] != '_';
}

std::string pointer_text(const void* pointer)
{
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    std::string out = text;
    // Shown as a bare hexadecimal number.
    return out.rfind("0x", 0) == 0 ? out.substr(2) : out;
}

class value_formatter {
public:
    explicit value_formatter(lua_State* L) : L_(L) {}

    void format(std::ostringstream& out, int index, bool expand, bool nested)
    {
        index = index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L_) + index + 1 : index;
        switch (lua_type(L_, index)) {
        case LUA_TNONE:
            out << "none";
            break;
        case LUA_TNIL:
            out << "nil";
            break;
        case LUA_TBOOLEAN:
            out << (lua_toboolean(L_, index) ? "true" : "false");
            break;
        case LUA_TLIGHTUSERDATA:
            out << '<' << pointer_text(lua_touserdata(L_, index)) << '>';
            break;
        case LUA_TNUMBER:
            out << lua_tonumber(L_, index);
            break;
        case LUA_TSTRING: {
            std::size_t length = 0;
            const char* text = lua_tolstring(L_, index, &length);
            if (text)
                out << '"' << std::string_view(text, length) << '"';
            else
                out << "(NULL)";
            break;
        }
        case LUA_TTABLE:
            if (expand)
                format_table(out, index, nested);
            else
                out << '{' << pointer_text(lua_topointer(L_, index)) << '}';
            break;
        case LUA_TFUNCTION:
            out << "fun(" << pointer_text(lua_topointer(L_, index)) << ')';
            break;
        case LUA_TUSERDATA:
            format_userdata(out, index, expand);
            break;
        case LUA_TTHREAD:
            out << "co(" << pointer_text(lua_topointer(L_, index)) << ')';
            break;
        default:
            out << "unknown";
            break;
        }
    }

private:
    void format_table(std::ostringstream& out, int index, bool nested)
    {
        const void* table = lua_topointer(L_, index);
        // A table met again inside itself is shown by its address only.
        if (!open_tables_.insert(table).second) {
            out << "{" << pointer_text(table) << "...}";
            return;
        }
        out << '{';
        int n = int(lua_objlen(L_, index));
        for (int i = 1; i <= n; ++i) {
            if (i > 1)
                out << ',';
            lua_rawgeti(L_, index, i);
            format(out, -1, nested, nested);
            lua_pop(L_, 1);
        }
        if (n > 0)
            out << ", ";
        bool first = true;
        lua_pushnil(L_);
        while (lua_next(L_, index) != 0) {
            bool in_sequence = false;
            if (lua_type(L_, -2) == LUA_TNUMBER) {
                lua_Number key = lua_tonumber(L_, -2);
                in_sequence = key >= 1 && key <= n && key == lua_Number(int(key));
            }
            if (!in_sequence) {
                if (!first)
                    out << ',';
                first = false;
                format(out, -2, nested, nested);
                out << '=';
                format(out, -1, nested, nested);
            }
            lua_pop(L_, 1);
        }
        out << '}';
        open_tables_.erase(table);
    }

    void format_userdata(std::ostringstream& out, int index, bool expand)
    {
        out << '<' << pointer_text(lua_touserdata(L_, index)) << ',' << lua_objlen(L_, index);
        if (expand && lua_getmetatable(L_, index)) {
            lua_getfield(L_, -1, "__tostring");
            if (lua_isfunction(L_, -1)) {
                lua_pushvalue(L_, index);
                if (lua_pcall(L_, 1, 1, 0) == 0) {
                    out << ',';
                    if (lua_type(L_, -1) == LUA_TSTRING)
                        out << lua_tostring(L_, -1);
                    else
                        format(out, -1, false, false);
                }
            }
            lua_pop(L_, 2);
        }
        out << '>';
    }

    lua_State* L_;
    std::set<const void*> open_tables_;
};

std::string level_place(const lua_Debug& info)
{
    if (info.source && info.source[0] == '@') {
        std::string path = NormalizePathSeparators(info.short_src);
        return script_folder_path_if_relative(path);
    }
    return std::string("\"") + info.short_src + "\"";
}

} // namespace

std::string NormalizePathSeparators(std::string_view text)
{
    // Working on the bytes is safe: neither '/' nor '\' is a lead byte, and a trail byte
    // equal to '\' never follows a '/'.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '/') {
            out += '\\';
            if (i + 1 < text.size() && text[i + 1] == '\\')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string FormatLuaValue(lua_State* L, int index, bool expand, bool expand_nested)
{
    std::ostringstream out;
    value_formatter(L).format(out, index, expand, expand_nested);
    return out.str();
}

std::string DumpLuaCallStack(lua_State* L)
{
    std::ostringstream out;
    int top = lua_gettop(L);
    bool printing = false;
    lua_Debug info;
    for (int level = 0; lua_getstack(L, level, &info); ++level) {
        lua_getinfo(L, "Slunf", &info); // pushes the function
        bool tail = info.what && std::string_view(info.what) == "tail";
        bool c_level = info.what && std::string_view(info.what) == "C";
        if (tail || (!printing && c_level)) {
            lua_settop(L, top);
            continue;
        }
        if (printing)
            out << "\r\n";
        printing = true;
        out << level_place(info);
        if (info.currentline != -1)
            out << '(' << info.currentline << ')';
        out << ':';
        if (info.name && info.name[0] != '\0')
            out << ' ' << info.name << "()";
        if (info.nups > 0 && lua_isfunction(L, -1)) {
            int function = lua_gettop(L);
            for (int i = 1; i <= info.nups; ++i) {
                const char* name = lua_getupvalue(L, function, i);
                if (!name)
                    break;
                if (printable_name(name))
                    out << ' ' << name << '=' << FormatLuaValue(L, -1, true, true);
                lua_pop(L, 1);
            }
        }
        for (int i = 1;; ++i) {
            const char* name = lua_getlocal(L, &info, i);
            if (!name)
                break;
            if (printable_name(name))
                out << ' ' << name << '=' << FormatLuaValue(L, -1, true, true);
            lua_pop(L, 1);
        }
        lua_settop(L, top);
    }
    lua_settop(L, top);
    return out.str();
}

std::string BuildErrorReport(lua_State* L, lua_State* other)
{
    std::string report;
    if (lua_type(L, -1) == LUA_TSTRING) {
        std::size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        report = NormalizePathSeparators(std::string_view(text, length));
    } else {
        report = "unknown error";
    }
    report += "\r\n-- Lua call stack\r\n";
    std::string dump = DumpLuaCallStack(other ? other : L);
    report += dump;
    // The last level gets its line end here so the closing marker stands on a line of its own.
    report += dump.empty() ? "--\r\n" : "\r\n--\r\n";
    return report;
}

} // namespace orvane::script
