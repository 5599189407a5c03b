#include "interface/hud/boxes/key_texts.h"

#include "battle/keys/key_config.h"
#include "battle/text/bt_text.h"
#include "device/input/di_application.h"
#include "foundation/log/logstream.h"
#include "foundation/text/string_cast.h"

#include <algorithm>
#include <array>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::Interface {

namespace {

constexpr std::int32_t default_text_group = 0;
constexpr std::int32_t key_name_group = 5;
constexpr std::int32_t rule_replacement_group = 6;
constexpr std::int32_t rule_pattern_group = 7;
constexpr std::int32_t rule_count = 10;
constexpr std::int32_t escape_key = 1;

constexpr std::int32_t first_command = 398;
constexpr std::int32_t last_command = 408;
constexpr std::int32_t direction_command = 400;

// Binding codes of the keyboard's direction keys.
constexpr std::int32_t code_left = 50, code_up = 51, code_right = 52, code_down = 53;
// The arrow keys' codes in the order the configuration keeps them: left, up, right, down.
constexpr data::KEYCFG::direction_keys_t arrow_keys{0xCB, 0xC8, 0xCD, 0xD0};

constexpr std::string_view join_separator = " / ";

std::string text_of(const string_t& text)
{
    return std::string(text.view());
}

struct key_text_rule_t {
    std::wregex pattern;
    std::wstring replacement;
};

// Built once, on first use; a pattern that does not compile is left out with one log line, so a
// damaged loose text file costs only its own rule.
const std::vector<key_text_rule_t>& key_text_rules()
{
    static const std::vector<key_text_rule_t> rules = [] {
        std::vector<key_text_rule_t> made;
        for (std::int32_t i = 0; i < rule_count; ++i) {
            const string_t& pattern = battle::get_bt_text(rule_pattern_group, i);
            const string_t& replacement = battle::get_bt_text(rule_replacement_group, i);
            if (pattern.empty() || replacement.empty())
                continue;
            try {
                made.push_back({std::wregex(widen_to_wstring(pattern)), widen_to_wstring(replacement)});
            } catch (const std::regex_error& error) {
                logstream::instance() << "Interface::key_texts: the key-text rule " << i
                                      << " does not compile and is skipped (" << error.what() << ")" << log_endl;
            }
        }
        return made;
    }();
    return rules;
}

// Blanks, a slash and the rest of the line: what follows the first key name.
const std::wregex& after_first_name()
{
    static const std::wregex pattern(LR"(\s*/.+)");
    return pattern;
}

bool pad_selected()
{
    const DIApplication* input = DIApplication::current();
    return input && (input->devices & DEVICE_PAD);
}

string_t default_text(std::int32_t command, std::int32_t mode)
{
    return battle::get_bt_text_at(default_text_group, command, std::uint32_t(mode));
}

string_t parenthesized(const std::string& text)
{
    return string_t("(" + text + ")");
}

// The keyboard's direction keys: the default text for the arrow keys, the four names run
// together when each is one byte (WASD), else joined.
string_t direction_keys(std::int32_t mode, bool parenthesize)
{
    if (data::key_config().direction_keys_1 == arrow_keys)
        return default_text(direction_command, mode);
    const std::array<string_t, 4> names{binding_names(1, code_up), binding_names(1, code_left),
                                        binding_names(1, code_down), binding_names(1, code_right)};
    const bool single_bytes =
        std::all_of(names.begin(), names.end(), [](const string_t& name) { return name.length() == 1; });
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (single_bytes || i == 0 ? "" : std::string(join_separator)) + text_of(names[i]);
    return parenthesize && !single_bytes ? parenthesized(text) : string_t(text);
}

// The leading and trailing alternatives of a command.
struct alternatives_t {
    std::int32_t leading = 0;
    std::int32_t trailing = 0;
};

alternatives_t alternatives_of(std::int32_t command, std::int32_t mode, std::int32_t alternates)
{
    if (alternates == 0 || (mode != keyboard_mode && mode != pad_mode))
        return {};
    if (command == 399)
        return {401, 398};
    if (command >= 401 && command <= 403)
        return {0, direction_command};
    return {};
}

string_t without_later_names(const string_t& text)
{
    return narrow_wstring(std::regex_replace(widen_to_wstring(text), after_first_name(), L""));
}

} // namespace

string_t binding_names(std::int32_t device, std::int32_t code)
{
    return string_t(data::key_config().binding_text(device, code));
}

string_t join_key_names(const string_t& a, const string_t& b, const string_t& c, bool parenthesize)
{
    std::string joined;
    std::vector<string_t> seen;
    for (const string_t* text : {&a, &b, &c}) {
        if (text->empty() || std::find(seen.begin(), seen.end(), *text) != seen.end())
            continue;
        joined += (seen.empty() ? "" : std::string(join_separator)) + text_of(*text);
        seen.push_back(*text);
    }
    return parenthesize && seen.size() >= 2 ? parenthesized(joined) : string_t(joined);
}

string_t join_binding_pair(std::int32_t device, std::int32_t first, std::int32_t second, bool parenthesize)
{
    return join_key_names(binding_names(device, first), binding_names(device, second), {}, parenthesize);
}

string_t command_keys(std::int32_t command, std::int32_t mode, bool parenthesize)
{
    const std::int32_t device = mode == keyboard_mode ? 1 : mode == pad_mode ? 2 : 0;
    if (device == 0 || command < first_command || command > last_command)
        return default_text(command, mode);
    switch (command) {
    case 398: return binding_names(device, 2);
    case 399: return binding_names(device, 3);
    case 400: return device == 1 ? direction_keys(mode, parenthesize) : default_text(command, mode);
    case 401: return binding_names(device, 1);
    case 402: return binding_names(device, 4);
    case 403: return binding_names(device, 5);
    case 404: return binding_names(device, 14);
    case 405:
        return device == 1 ? join_key_names(binding_names(device, 6), battle::get_bt_text(key_name_group, escape_key), {},
                                            parenthesize)
                           : binding_names(device, 6);
    case 406:
        return join_key_names(binding_names(device, 11), binding_names(device, 12), binding_names(device, 13),
                              parenthesize);
    case 407: return join_binding_pair(device, 7, 8, parenthesize);
    default: return join_binding_pair(device, 9, 10, parenthesize);
    }
}

string_t command_key_text(std::int32_t command, std::int32_t mode, std::int32_t alternates, bool strip)
{
    const alternatives_t alternatives = alternatives_of(command, mode, alternates);
    string_t text = command_keys(command, mode, alternatives.trailing != 0);
    if (text.empty())
        return "-";
    // The wide round trip only where a pattern has to read the text.
    if (strip)
        text = without_later_names(text);
    if (alternatives.leading) {
        const string_t leading = command_keys(alternatives.leading, mode, false);
        if (!leading.empty())
            text = string_t(text_of(leading) + std::string(join_separator) + text_of(text));
    }
    if (alternatives.trailing) {
        const string_t trailing = command_keys(alternatives.trailing, alternates == 1 ? 0 : mode, true);
        if (!trailing.empty())
            text = string_t(text_of(text) + " + " + text_of(trailing));
    }
    if (mode == pad_mode && pad_selected())
        apply_key_text_rules(text);
    return text;
}

void apply_key_text_rules(std::wstring& text)
{
    for (const key_text_rule_t& rule : key_text_rules()) {
        try {
            text = std::regex_replace(text, rule.pattern, rule.replacement);
        } catch (const std::regex_error&) {
            // A replace that runs out of its limits leaves the text as the earlier rules made it.
        }
    }
}

void apply_key_text_rules(string_t& text)
{
    std::wstring wide = widen_to_wstring(text);
    apply_key_text_rules(wide);
    text = narrow_wstring(wide);
}

} // namespace orvane::Interface
