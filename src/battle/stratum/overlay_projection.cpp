#include "battle/stratum/overlay_projection.h"

#include "device/d3d/app/screen_projection.h"

namespace orvane::stratum::implement_t {

D3DCOLOR scale_alpha(D3DCOLOR colour, std::uint32_t numerator)
{
    return (colour & 0x00FFFFFFu) | ((colour >> 24) * numerator / 255u) << 24;
}

source_projection_t::source_projection_t(source_ptr source, std::size_t per_item)
    : source_(source ? std::move(source) : std::make_shared<const vertex_list>()), per_item_(per_item)
{
    projected_.resize(source_->size());
}

std::optional<std::vector<std::size_t>> source_projection_t::refresh()
{
    const std::uint32_t changes = D3D_CameraChanges();
    D3DScreenProjection camera;
    if (source_->empty() || per_item_ == 0 || camera_mark_ == changes || !D3D_GetScreenProjection(camera))
        return std::nullopt;
    camera_mark_ = changes;
    std::vector<std::size_t> items;
    for (std::size_t item = 0; item < source_->size() / per_item_; ++item) {
        bool on_screen = false;
        for (std::size_t k = item * per_item_; k < (item + 1) * per_item_; ++k) {
            projected_[k] = camera.project((*source_)[k]);
            on_screen = on_screen || camera.on_screen(projected_[k]);
        }
        if (on_screen)
            items.push_back(item);
    }
    return items;
}

} // namespace orvane::stratum::implement_t
