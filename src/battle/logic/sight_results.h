#pragma once
// What a refresh of the player's sight leaves to show: the sight tokens that ended and the
// objects that went out of sight.
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle::unit {
class object_t;
}

namespace orvane::battle::logic {

struct scoped_t {
    // Dropping the last owner of a token ends the scope orders that hold it weakly; the hide
    // handles of objects shown again are such tokens.
    std::vector<std::shared_ptr<void>> expired;
    std::vector<std::weak_ptr<unit::object_t>> left_sight;
};

} // namespace orvane::battle::logic
