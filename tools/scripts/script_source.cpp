#include "scripts/script_source.h"

#include "documents/source_error.h"
#include "scripts/script_text.h"
#include "script/script_stack.h"

#include <lua.hpp>

#include <memory>

namespace orvane::tools {

namespace {

// On the source's first line, so the line numbers stay those of the source.
constexpr char prologue[] = "local _labels, _running = {}, {}; "
                            "local function label(name) return function(body) _labels[name] = body end end; ";

// Each label runs in its own coroutine, advanced by the label the host's entry names: a label
// called while another of the same script waits under it (the dungeon calls its floor script's
// labels while the script waits for the floor) leaves the waiting one as it was.
constexpr char epilogue_pattern[] = R"(
function _@_jump_(name)
  local body = _labels[name]
  if not body then error("no label \"" .. tostring(name) .. "\"", 2) end
  _running[name] = coroutine.create(body)
end
function _@_loop_(name)
  local running = _running[name]
  if not running then return "r" end
  local ok, code, script, target = coroutine.resume(running, name)
  if not ok then _running[name] = nil; error(code, 0) end
  if coroutine.status(running) == "dead" then _running[name] = nil; return code or "r", script, target end
  return code, script, target
end
function _@_exist_(name) return _labels[name] ~= nil end
)";

std::string epilogue(const std::string& identifier)
{
    std::string text;
    for (char c : std::string_view(epilogue_pattern))
        text += c == '@' ? identifier : std::string(1, c);
    return text;
}

// "[string \"name\"]:12: message" becomes (12, "message").
void report_syntax_error(std::string_view message, std::string_view path)
{
    std::size_t line = 0;
    const auto close = message.find("]:");
    if (close != std::string_view::npos) {
        std::size_t i = close + 2;
        while (i < message.size() && message[i] >= '0' && message[i] <= '9')
            line = line * 10 + std::size_t(message[i++] - '0');
        if (i < message.size() && message[i] == ':')
            message.remove_prefix(std::min(message.size(), i + 2));
    }
    source_error(path, line, std::string(message));
}

} // namespace

std::string compile_script(std::string_view source, std::string_view script_name, std::string_view path)
{
    const std::string identifier = script::script_identifier(script::script_base_name(script_name));
    std::string text = prologue + script_text_cp932(source, path) + "\n" + epilogue(identifier);
    std::unique_ptr<lua_State, void (*)(lua_State*)> L(luaL_newstate(), lua_close);
    if (!L)
        throw std::runtime_error("no Lua state");
    if (luaL_loadbuffer(L.get(), text.data(), text.size(), std::string(script_name).c_str()) != 0)
        report_syntax_error(lua_tostring(L.get(), -1), path);
    return text;
}

} // namespace orvane::tools
