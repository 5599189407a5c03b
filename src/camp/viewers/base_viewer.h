#pragma once
// The base of every camp panel: owns the panel's root draw node, which it adds to the camp's 2D
// draws, and keeps whatever the panel's pieces need alive as long as the panel.
#include "device/d3d/draw/draw_bone.h"
#include "foundation/types/pre_shared.h"

#include <memory>
#include <vector>

namespace orvane::camp {

class system_t;

class base_viewer_t : public pre_shared::enable_pre_shared_from_this<base_viewer_t> {
public:
    base_viewer_t(std::weak_ptr<base_viewer_t> self, system_t& system, draw::priority_id priority);
    base_viewer_t(const base_viewer_t&) = delete;
    base_viewer_t& operator=(const base_viewer_t&) = delete;
    ~base_viewer_t() override = default;

    std::shared_ptr<draw::has_children_t> root;
    // The root first.
    std::vector<std::shared_ptr<void>> holders;
    system_t* system;
};

} // namespace orvane::camp
