// The motion document: any bytes read what they can; every entry read holds only made parts,
// and the time of every group it files parts under is computed without a fault.
#include "battle/act/parts/motion_entry.h"
#include "battle/act/playback/timeline.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvane;
    using namespace orvane::battle::act;
    const ovd::value_t root = ovd::decode(data, data + size, false);
    const motion_map_t motions = read_motion_document(root);
    timing_t timing;
    timing.positions = {0.1, 0.4, 0.5, 1.0, 1.2, 0.0, 0.45, 0.0, 1.0, 0.3, 0.0};
    for (const auto& [key, entry] : motions) {
        (void)group_time(timing, entry.end_group, entry.end_time);
        for (const part_group_t* group :
             {&entry.common, &entry.hit, &entry.voiced, &entry.unvoiced, &entry.moved, &entry.stayed})
            for (const auto& [bits, offsets] : *group)
                for (const auto& [offset, parts] : offsets) {
                    (void)group_time(timing, bits, offset);
                    for (const auto& part : parts)
                        if (!part)
                            std::abort();
                }
    }
    return 0;
}
