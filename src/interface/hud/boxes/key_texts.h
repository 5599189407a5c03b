#pragma once
// The texts that tell the player which keys or pad buttons perform an input command ("Z / Enter",
// "(X / Esc)", "WASD", "Z + arrows"): the names of the bound keys from the key configuration, the
// default texts of the dungeon's text table, and the optional rules that rename pad buttons.
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <string>

namespace orvane::Interface {

// The device modes the texts are asked for; any other mode has only the default texts.
inline constexpr std::int32_t keyboard_mode = 2;
inline constexpr std::int32_t pad_mode = 3;

// The names of the keys (device 1) or pad buttons (device 2) bound to a binding code.
string_t binding_names(std::int32_t device, std::int32_t code);
// The distinct non-empty texts among a, b, c joined with " / "; in parentheses when asked and
// at least two were joined.
string_t join_key_names(const string_t& a, const string_t& b, const string_t& c, bool parenthesize);
string_t join_binding_pair(std::int32_t device, std::int32_t first, std::int32_t second, bool parenthesize);
// The text of one input command (398 to 408) for one device mode; the default text of the
// command and mode for any other.
string_t command_keys(std::int32_t command, std::int32_t mode, bool parenthesize);
// The text a guide shows: the command's keys with its alternative commands (`alternates` 0 none,
// 1 the trailing one by its default text, else in the same mode), only the first key name when
// `strip`, the pad rules applied while a pad is selected; "-" when the command has no text.
string_t command_key_text(std::int32_t command, std::int32_t mode, std::int32_t alternates, bool strip);

// Applies every pad rule in order, replacing each match of its pattern in the whole text. The
// rules are read from the text table once, on first use.
void apply_key_text_rules(std::wstring& text);
void apply_key_text_rules(string_t& text);

} // namespace orvane::Interface
