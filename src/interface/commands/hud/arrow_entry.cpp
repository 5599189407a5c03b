// The targeting arrow the floor shows while an action is aimed.
#include "core/has_3d.h"
#include "interface/commands/presentation/implement.h"
#include "interface/commands/presentation/interface.h"
#include "interface/hud/popups/arrow.h"

namespace orvane::Interface {

namespace {

constexpr std::uint32_t arrow_colour = 0xFFFF0000;

} // namespace

std::shared_ptr<arrow_t> implement_t::make_arrow(const D3DXVECTOR3& from, const D3DXVECTOR3& to, float height)
{
    auto arrow = std::make_shared<arrow_t>(arrow_colour, from, to, height);
    if (layer.implement)
        layer.implement->renders.add(arrow);
    return arrow;
}

std::shared_ptr<void> interface_t::make_arrow(std::array<float, 3> start, std::array<float, 3> end, float height)
{
    return impl->make_arrow({start[0], start[1], start[2]}, {end[0], end[1], end[2]}, height);
}

} // namespace orvane::Interface
