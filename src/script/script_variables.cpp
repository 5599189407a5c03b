#include "script/script_variables.h"

#include "foundation/pak/little_endian.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace orvane::script {

script_variable_map script_variables;
script_variable_map global_variables;
std::vector<std::string> memory_variable_names;

double script_value::real() const
{
    auto bits = std::uint64_t(std::uint32_t(high)) << 32 | std::uint32_t(low);
    return std::bit_cast<double>(bits);
}

script_value script_value::from_real(double value)
{
    auto bits = std::bit_cast<std::uint64_t>(value);
    return {std::int32_t(std::uint32_t(bits)), std::int32_t(std::uint32_t(bits >> 32))};
}

namespace {

script_value find_value(std::string_view name)
{
    auto it = script_variables.find(name);
    return it == script_variables.end() ? script_value{} : it->second;
}

bool has_magic(std::span<const std::uint8_t> block)
{
    return block.size() >= script_block_header_size &&
           std::memcmp(block.data(), script_block_magic, sizeof script_block_magic) == 0;
}

// Walks the records of a block whose magic has been checked; `visit` gets the name and the
// offset of its two words.
template <class Visit>
void for_each_record(std::span<const std::uint8_t> block, Visit visit)
{
    std::size_t end = std::min<std::size_t>(load_le<std::uint32_t>(block.data() + 8), block.size());
    std::size_t at = script_block_header_size;
    while (at < end) {
        auto name_end = std::find(block.begin() + at, block.begin() + end, std::uint8_t(0));
        std::size_t words = std::size_t(name_end - block.begin()) + 1;
        if (name_end == block.begin() + end || words + 8 > end)
            return; // cut short
        visit(std::string_view(reinterpret_cast<const char*>(block.data() + at), words - 1 - at), words);
        at = words + 8;
    }
}

} // namespace

std::int32_t GetScriptVar(std::string_view name)
{
    return find_value(name).low;
}

double GetScriptVarReal(std::string_view name)
{
    auto it = script_variables.find(name);
    return it == script_variables.end() ? 0.0 : it->second.real();
}

std::pair<std::int32_t, std::int32_t> GetScriptVarPair(std::string_view name)
{
    script_value value = find_value(name);
    return {value.low, value.high};
}

void SetScriptVar(std::string_view name, std::int32_t value)
{
    script_variables.insert_or_assign(std::string(name), script_value{value, 0});
}

void AddMemoryVariableName(std::string_view name)
{
    if (std::find(memory_variable_names.begin(), memory_variable_names.end(), name) == memory_variable_names.end())
        memory_variable_names.emplace_back(name);
}

void RegisterSystemMemoryVariables()
{
    for (const char* name : {"SystemFlag", "CompleteFlag", "MazeClear", "MazeID"})
        AddMemoryVariableName(name);
}

bool LoadScriptVariables(script_variable_map& map, std::span<const std::uint8_t> block)
{
    map.clear();
    if (!has_magic(block))
        return false;
    for_each_record(block, [&](std::string_view name, std::size_t words) {
        map.try_emplace(std::string(name), script_value{load_le<std::int32_t>(block.data() + words),
                                                        load_le<std::int32_t>(block.data() + words + 4)});
    });
    return true;
}

bool UpdateScriptVariableBlock(std::span<std::uint8_t> block, const script_variable_map& map)
{
    if (map.empty() || !has_magic(block))
        return false;
    for_each_record(block, [&](std::string_view name, std::size_t words) {
        auto it = map.find(name);
        if (it == map.end())
            return;
        store_le(block.data() + words, it->second.low);
        store_le(block.data() + words + 4, it->second.high);
    });
    return true;
}

std::vector<std::uint8_t> WriteScriptVariableBlock(const script_variable_map& map)
{
    std::vector<std::uint8_t> block(script_block_header_size);
    std::memcpy(block.data(), script_block_magic, sizeof script_block_magic);
    store_le(block.data() + 4, script_block_version);
    for (const auto& [name, value] : map) {
        std::size_t at = block.size();
        block.resize(at + name.size() + 1 + 8);
        std::memcpy(block.data() + at, name.data(), name.size());
        store_le(block.data() + at + name.size() + 1, value.low);
        store_le(block.data() + at + name.size() + 5, value.high);
    }
    store_le(block.data() + 8, std::uint32_t(block.size()));
    return block;
}

} // namespace orvane::script
