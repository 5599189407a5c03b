#pragma once
// Named values shared by scripts and engine. The script variables belong to the game state (saved
// with the game as an "SCR " block, emptied on a reset); the global variables live only while the
// program runs.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane::script {

// 8 bytes read as two signed words or as one real; whoever writes decides the view.
struct script_value {
    std::int32_t low = 0;
    std::int32_t high = 0;

    double real() const;
    static script_value from_real(double value);
    bool operator==(const script_value&) const = default;
};

using script_variable_map = std::map<std::string, script_value, std::less<>>;

extern script_variable_map script_variables;
extern script_variable_map global_variables;
// Script variables that the cross-game memory save also keeps.
extern std::vector<std::string> memory_variable_names;

std::int32_t GetScriptVar(std::string_view name);
double GetScriptVarReal(std::string_view name);
std::pair<std::int32_t, std::int32_t> GetScriptVarPair(std::string_view name);
void SetScriptVar(std::string_view name, std::int32_t value);
void AddMemoryVariableName(std::string_view name);
void RegisterSystemMemoryVariables();

// The "SCR " block: magic, the format version, the block's total size, then records of a
// 0-terminated name and the low and high words, all little-endian. Readers ignore the version.
inline constexpr char script_block_magic[4] = {'S', 'C', 'R', ' '};
inline constexpr std::uint32_t script_block_version = 1;
inline constexpr std::size_t script_block_header_size = 12;

// Empties `map`, then reads every record of an "SCR " block (a repeated name keeps its first
// value). False for another magic. A record cut short by the block's end, or a size field beyond
// the bytes given, ends the reading there.
bool LoadScriptVariables(script_variable_map& map, std::span<const std::uint8_t> block);
// Overwrites, in place, the words of every record whose name is in `map`; records are never added
// or removed. False when the map is empty or the magic is wrong.
bool UpdateScriptVariableBlock(std::span<std::uint8_t> block, const script_variable_map& map);
// The block of every variable of `map`, in name order.
std::vector<std::uint8_t> WriteScriptVariableBlock(const script_variable_map& map);

} // namespace orvane::script
