#include "adv/scenario/variable_viewer.h"

#include "app/window/window_placement.h"
#include "core/ports.h"
#include "platform/text/cp932.h"
#include "platform/win/modeless_dialog.h"
#include "script/script_files.h"
#include "script/script_variables.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string_view>

namespace orvane::adv {

namespace {

constexpr const char* viewer_title = "Value List";
constexpr const char* variable_file = "_variable.esc";
constexpr std::string_view command = "checkvar";

bool identifier_start(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool identifier_part(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool blank(char c)
{
    return c == ' ';
}

// A listed line: the identifier it starts with and the comment after its first '/'; none for
// a line that names nothing.
std::optional<listed_variable_t> read_line(std::string_view line)
{
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    if (line.empty() || !identifier_start(line.front()))
        return std::nullopt;
    const std::size_t end = std::find_if_not(line.begin(), line.end(), identifier_part) - line.begin();
    listed_variable_t variable{std::string(line.substr(0, end)), {}};
    std::size_t comment = line.find('/', end);
    if (comment != std::string_view::npos) {
        while (comment < line.size() && (line[comment] == '/' || blank(line[comment])))
            ++comment;
        variable.comment = std::string(line.substr(comment));
    }
    return variable;
}

bool ends_with_command(std::string_view typed)
{
    if (typed.size() < command.size())
        return false;
    const std::string_view tail = typed.substr(typed.size() - command.size());
    return std::equal(tail.begin(), tail.end(), command.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string number_text(const char* format, std::int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::vector<listed_variable_t> ReadVariableList(std::string_view text)
{
    static const std::string header = platform::text::utf8_to_cp932("グローバル変数インデックス");
    std::vector<listed_variable_t> variables;
    bool listing = false;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n\t", at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (!listing) {
            listing = line == header;
            continue;
        }
        std::optional<listed_variable_t> variable = read_line(line);
        if (!variable)
            continue;
        if (variable->name == "end")
            break;
        variables.push_back(std::move(*variable));
    }
    return variables;
}

platform::win::dialog_t VariableViewerDialog(std::vector<listed_variable_t> variables)
{
    platform::win::dialog_t dialog;
    dialog.title = viewer_title;
    dialog.body = [variables = std::move(variables)](platform::win::dialog_frame_t& frame) {
        std::vector<std::vector<std::string>> rows;
        rows.reserve(variables.size());
        for (std::size_t i = 0; i < variables.size(); ++i) {
            const std::int32_t value = script::GetScriptVar(variables[i].name);
            rows.push_back({std::to_string(i), variables[i].name, number_text("%d", value), number_text("%08x", value),
                            variables[i].comment});
        }
        frame.table(1, {{"No.", 0}, {"Name", 120}, {"Dec", 40}, {"Hex", 80}, {"Comment", 200}}, rows);
    };
    return dialog;
}

void OpenVariableViewerOnCommand()
{
    core::shell_port_t& shell = core::shell_port();
    if (!app::windowed_now || platform::win::modeless_dialog_open(viewer_title) || !ends_with_command(shell.typed_chars()))
        return;
    shell.clear_typed_chars();
    const std::optional<std::string> text = script::read_script_file(script::script_file_path(variable_file));
    platform::win::open_modeless_dialog(VariableViewerDialog(ReadVariableList(text.value_or(""))));
}

} // namespace orvane::adv
