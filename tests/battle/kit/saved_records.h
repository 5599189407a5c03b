#pragma once
// Saved records of floor objects as decoded trees, for the tests that read them back.
#include "battle/unit/object.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/ovd/ovd_writer.h"

#include <cstdint>
#include <vector>

namespace orvane::test {

// A decoded record together with the bytes its scalars point into.
struct saved_tree_t {
    std::vector<std::uint8_t> bytes;
    ovd::value_t tree;
};

inline saved_tree_t decoded(std::vector<std::uint8_t> bytes)
{
    saved_tree_t saved{std::move(bytes), {}};
    saved.tree = ovd::decode(saved.bytes.data(), saved.bytes.data() + saved.bytes.size(), false);
    return saved;
}

inline saved_tree_t saved_record(const battle::unit::object_t& object)
{
    ovd::value_writer_t writer(ovd::value_writer_t::container_t::object);
    object.save(writer);
    std::vector<std::uint8_t> bytes;
    writer.append_encoded(bytes);
    return decoded(std::move(bytes));
}

} // namespace orvane::test
