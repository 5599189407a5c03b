#include "adv/save/memory_save.h"

#include "data/saves/save_store.h"
#include "script/script_variables.h"

namespace orvane::adv {
namespace {

// The stored values, or none when the file is missing or damaged.
bool read_memory_values(script::script_variable_map& values)
{
    data::save_image_t image;
    data::save_read_t status;
    if (!data::read_save_file(data::global_save_file, image, status))
        return false;
    const data::save_section_t* block = image.find(data::script_section_tag);
    return block && script::LoadScriptVariables(values, block->bytes);
}

} // namespace

void load_global_script_values()
{
    script::script_variable_map values;
    if (!read_memory_values(values))
        return;
    for (auto& [name, value] : values)
        script::script_variables.insert_or_assign(name, value);
}

void update_memory_variables(const std::function<bool(std::vector<std::uint8_t>& block)>& update)
{
    script::script_variable_map values;
    read_memory_values(values);
    for (const std::string& name : script::memory_variable_names)
        values.try_emplace(name);
    std::vector<std::uint8_t> block = script::WriteScriptVariableBlock(values);
    if (!update(block))
        return;
    data::save_image_t image;
    image.header.time_stamp = data::filetime_now();
    image.sections.push_back({data::script_section_tag, std::move(block)});
    data::write_save_file(data::global_save_file, image);
}

} // namespace orvane::adv
