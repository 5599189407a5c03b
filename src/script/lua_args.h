#pragma once
#include <lua.hpp>
#include <string>
#include <vector>

namespace orvane::script {

// Arguments or results of a script call: booleans, numbers and strings cross by value, every
// other Lua value crosses as nil.
class lua_args_t {
public:
    struct entry_t {
        int kind = LUA_TNIL; // LUA_TBOOLEAN, LUA_TNUMBER, LUA_TSTRING or LUA_TNIL
        double number = 0;
        std::string text;
    };

    void push_number(double value);
    void push_string(std::string text);
    void push_boolean(bool value);
    // Empties the list and keeps its room.
    void clear() { entries_.clear(); }

    // Pushes every entry onto the stack in order; returns the count.
    int push_all(lua_State* L) const;
    // Appends the top n stack values as entries.
    void collect(lua_State* L, int n);

    const std::vector<entry_t>& entries() const { return entries_; }
    const entry_t& operator[](std::size_t i) const { return entries_[i]; }
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<entry_t> entries_;
};

} // namespace orvane::script
