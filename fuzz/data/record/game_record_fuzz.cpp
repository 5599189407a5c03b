// Game records: load any bytes; a record that loads must save to a document that loads again
// and saves to the same bytes.
#include "data/record/game_record.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvane::data;
    try {
        load_game_record({data, size});
    } catch (const game_record_error&) {
        return 0;
    }
    const std::vector<std::uint8_t> saved = save_game_record();
    load_game_record(saved);
    if (save_game_record() != saved)
        std::abort();
    return 0;
}
