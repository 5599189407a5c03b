#pragma once
// Puppets made ahead of the first actor of a row, so that the row's resources are loaded before
// it shows: one hidden, unregistered puppet per row id, kept for the presentation's life.
#include "interface/actors/rows/actor_puppet.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace orvane::Interface {

class preload_cache_t {
public:
    using entry_t = std::pair<std::shared_ptr<puppet::puppet_t>, std::shared_ptr<double>>;

    explicit preload_cache_t(core::has_3d_implement_t* scene) : scene(scene) {}

    // Makes the row's puppet once; a row id without a row stores nothing.
    void preload_puppet(std::int32_t row_id);
    // The row's preloaded puppet, or null.
    puppet::puppet_t* find(std::int32_t row_id) const;
    // The motion's timing as the row's puppet plays it, read from its preloaded puppet or from
    // one made for the question; zero without a row.
    motion_header_t kind_motion_header(std::int32_t row_id, const string_t& motion) const;

    std::size_t size() const { return entries.size(); }

private:
    core::has_3d_implement_t* scene;
    std::map<std::int32_t, std::shared_ptr<entry_t>> entries;
};

} // namespace orvane::Interface
