#pragma once
// The general-purpose functions set directly on the script globals (file listing, the text-input
// request, functions over argument lists, markup cleaning, number tests), and once per state the
// dungeon's own global functions.
#include <functional>
#include <lua.hpp>
#include <string>

namespace orvane::script {

// Sets the globals; false when no host exists.
bool bind_to_global_for_lua();

// The dungeon's global functions, registered once per state; the dungeon installs them.
extern std::function<void(lua_State*)> register_battle_globals;
// Functions of the test equipment, registered once per state; set only in a recorded run.
extern std::function<void(lua_State*)> register_test_globals;

// Removes the message markup: with `strip_prefix` the leading run of "*", "@", "+", "!" and "&"
// pairs, then every tag of letters and digits in square or curly brackets.
std::string remove_no_print_char(const std::string& text, bool strip_prefix);

} // namespace orvane::script
