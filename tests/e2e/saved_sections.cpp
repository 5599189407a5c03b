#include "e2e/saved_sections.h"

#include "e2e/child_process.h"
#include "data/saves/save_image.h"
#include "foundation/ovd/ovd_value.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace orvane::e2e {

std::vector<std::filesystem::path> automatic_saves(const std::vector<std::filesystem::path>& saves)
{
    std::vector<std::filesystem::path> found;
    for (int slot = 100; slot < 110; ++slot)
        for (const auto& save : saves)
            if (save.filename() == "save" + std::to_string(slot) + ".dat")
                found.push_back(save);
    return found;
}

std::int64_t saved_game_variable(const std::filesystem::path& save, std::size_t index)
{
    const std::vector<std::uint8_t> stored = record_member(save, "ivalue");
    const ovd::value_t section = ovd::decode(stored.data(), stored.data() + stored.size(), false);
    const ovd::value_t& variables = section[0];
    return index < variables.size() ? variables[index].view().int_or(-1) : -1;
}

std::vector<std::uint8_t> record_member(const std::filesystem::path& save_file, std::string_view key)
{
    std::ifstream in(save_file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + save_file.string());
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    data::save_image_t image;
    data::save_read_error error = data::save_read_error::none;
    if (!data::decode_save_image(bytes, image, error))
        throw std::runtime_error(save_file.string() + ": " + data::save_read_error_text(error));
    const data::save_section_t* record = image.find(data::record_section_tag);
    if (!record)
        throw std::runtime_error(save_file.string() + ": no game record");
    const ovd::value_t root = ovd::decode(record->bytes.data(), record->bytes.data() + record->bytes.size(), false);
    const ovd::binary_t stored = root[key].view().as_binary();
    if (!stored.ok || stored.first == stored.end)
        throw std::runtime_error(save_file.string() + ": no record member " + std::string(key));
    return {stored.first, stored.end};
}

std::string dump_document(const std::vector<std::uint8_t>& document, const std::filesystem::path& scratch_folder)
{
    const std::filesystem::path file = scratch_folder / "dumped_document.dat";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(document.data()), std::streamsize(document.size()));
    const exit_t dumped =
        run_to_end({ORVANE_DATA_TOOL, "dump-document", file.string()}, current_environment(), std::chrono::seconds(30));
    std::filesystem::remove(file);
    if (dumped.status != 0)
        throw std::runtime_error("the data tool cannot dump the document: " + dumped.output);
    return dumped.output;
}

} // namespace orvane::e2e
