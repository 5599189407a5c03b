#pragma once
// Paid progression of the valets: build-up (levels bought with money), refining prices, youriki
// ranks, and the values family members share.
#include "data/record/record_sections.h"
#include "data/tables/row_layouts.h"

#include <cstdint>
#include <vector>

namespace orvane::data {

// Entry L: the price of reaching level L (entry 0 is 0). Built once from btConfig 10-13.
const std::vector<std::int32_t>& build_up_cost_table();
// The prices of levels 0 to `levels`: the top level costs `top`, each level below it
// trunc((the next level's price x factor + step) / 10) x 10, level 0 nothing.
std::vector<std::int32_t> build_up_prices(std::int32_t levels, std::int32_t top, double factor, std::int32_t step);
// The same table prices refining an item to level L.
const std::vector<std::int32_t>& refine_costs();
// [0, t1, t2, ...]: tk = the price of k levels above `level`, up to min(cap, last table level);
// with `affordable`, stops before the first total above the money (variable 3).
std::vector<std::int32_t> build_up_cost_list(std::int32_t level, std::int32_t cap, bool affordable);
// The build-up list of a valet at its level under the valet cap; empty without a record.
std::vector<std::int32_t> valet_build_up_choices(std::int32_t id, bool affordable);

struct build_up_result_t {
    std::int32_t code = 0; // as set_level
    std::int32_t old_level = 0;
    std::int32_t new_level = 0;
    bool applied = false;
};
// Buys k levels for a valet when the money covers choice k.
build_up_result_t build_up_valet(std::int32_t id, std::int32_t k);

struct youriki_rank_plan_t {
    std::int32_t status = 0; // 1 reachable, -1 clamped to the limit, 0 nothing to do or not affordable
    std::int32_t cost = 0;
    std::int32_t threshold = 0;
    std::int32_t target = 0;
};
youriki_rank_plan_t youriki_rank_plan(std::int32_t id, std::int32_t from, std::int32_t to);
youriki_rank_plan_t valet_youriki_rank_info(std::int32_t id, std::int32_t delta);
// Raises the valet's rank by delta when its youriki and the money allow; pays from variable 3.
bool try_add_valet_youriki_rank(std::int32_t id, std::int32_t delta);
// Stores the valet's youriki clamped to [0, youriki_limit]; answers the change.
std::int32_t youriki_rank_for(std::int32_t id, std::int32_t old_value, std::int32_t new_value);

// Valets of one family (unit rows with the family flag, same id / 10 * 10) share youkon slots
// and youriki values with the given one.
void share_valet_youkon(std::int32_t id);
void share_valet_youriki(const info::unitinf_t& row);

// Raises the valet's best experience to its experience (when not 0).
void note_best_level(const valet_record_t& record);

// While it lives, the valet shows its best experience and the level that reaches; the record
// goes back afterwards (with `keep`, the best experience first takes the current one).
class valet_best_view_t {
public:
    valet_best_view_t(std::int32_t id, bool keep);
    ~valet_best_view_t();
    valet_best_view_t(const valet_best_view_t&) = delete;
    valet_best_view_t& operator=(const valet_best_view_t&) = delete;

private:
    std::int32_t id_;
    bool keep_;
    bool held_ = false;
    level_record_t saved_;
};

const race_records_t& unpack_youriki();

} // namespace orvane::data
