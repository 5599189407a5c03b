// Saved battle-state documents: any typed-value tree is restored into a new dungeon on the
// sample game's first floor. A document the floor cannot be rebuilt from is refused; one that
// rebuilds comes back with the reader's defaults where it is damaged, and saves again.
#include "battle/system/world/battle_creation.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/state/battle_restore.h"
#include "battle/system/state/battle_state.h"
#include "battle/system/floors/floor_lookups.h"
#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "documents/data_folder.h"
#include "foundation/log/log.h"
#include "foundation/ovd/ovd_value.h"
#include "meshes/box_model_source.h"
#include "platform/fs/folders.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace orvane;
namespace fs = std::filesystem;

std::string read_text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sample game's tables and the field of its dungeon beside the program, once.
void write_sample_game()
{
    const fs::path game = ORVANE_SAMPLE_GAME;
    const fs::path here = platform::fs::module_path().parent_path();
    tools::write_data_folder(game / "data", here / "data");
    const fs::path field = here / "mesh" / "map" / "grotto";
    fs::create_directories(field);
    for (const auto& entry : fs::directory_iterator(game / "mesh" / "map" / "grotto")) {
        const fs::path& path = entry.path();
        if (path.extension() == ".boxes") {
            std::ofstream(field / path.filename().replace_extension(".x"), std::ios::binary)
                << tools::box_model_from_text(read_text(path), path.string());
        } else {
            fs::copy_file(path, field / path.filename(), fs::copy_options::overwrite_existing);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        write_sample_game();
        log_enabled = 0;
        return true;
    }();
    (void)ready;

    data::clear_game_data();
    for (std::size_t i = 8; i <= 11; ++i)
        data::set_variable(i, std::int32_t(0x1234567 * i));
    battle::init_floor(1001, 0, 0, false);
    const ovd::value_t document = ovd::decode(data, data + size, false);
    if (battle::initialize(false, false))
        if (battle::system_t* system = battle::current_system();
            system && document.is_object() && battle::restore(*system, document))
            battle::encode_state(*system);
    battle::release_process();
    return 0;
}
