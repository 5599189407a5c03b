#include "adv/save/scenario_files.h"

#include "data/saves/save_store.h"
#include "foundation/files/data_file.h"
#include "foundation/log/log.h"

namespace orvane::adv {

scenario_file_t load_scenario_file(int number, const std::function<bool(std::span<const std::uint8_t>)>& decode)
{
    if (!save_file_exists(number))
        return scenario_file_t::missing;
    const std::string path = data::path_as_opened(data::save_file_path(number));
    const std::optional<file_bytes_t> bytes = read_save_file(number);
    if (!bytes) {
        log_printf("%s: cannot be read", path.c_str());
        return scenario_file_t::unreadable;
    }
    if (decode(std::span(bytes->data(), bytes->size())))
        return scenario_file_t::read;
    log_printf("%s: damaged; it is written anew at the next change", path.c_str());
    return scenario_file_t::damaged;
}

} // namespace orvane::adv
