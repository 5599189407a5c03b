#include "front/launcher/display_modes.h"

#include "platform/d3d9/direct3d.h"

#include <algorithm>
#include <memory>
#include <tuple>

namespace orvane::front {

namespace {

constexpr std::uint32_t narrowest = 800;
constexpr std::uint32_t lowest = 600;
constexpr D3DFORMAT listed_formats[] = {D3DFMT_X8R8G8B8, D3DFMT_R5G6B5};

int bits_per_pixel(D3DFORMAT format) { return format == D3DFMT_R5G6B5 ? 16 : 32; }

struct direct3d_release_t {
    void operator()(IDirect3D9* direct3d) const { direct3d->Release(); }
};

adapter_facts_t read_adapter(IDirect3D9& direct3d, UINT adapter)
{
    adapter_facts_t facts;
    direct3d.GetAdapterDisplayMode(adapter, &facts.desktop);
    for (const D3DFORMAT format : listed_formats) {
        D3DDISPLAYMODE mode{};
        for (UINT at = 0; direct3d.EnumAdapterModes(adapter, format, at, &mode) != D3DERR_INVALIDCALL; ++at)
            facts.modes.push_back(mode);
    }
    return facts;
}

} // namespace

display_facts_t read_display_facts(D3DDEVTYPE type)
{
    display_facts_t facts;
    const std::unique_ptr<IDirect3D9, direct3d_release_t> direct3d(Direct3DCreate9(D3D_SDK_VERSION));
    if (!direct3d)
        return facts;
    for (UINT adapter = 0; adapter < direct3d->GetAdapterCount(); ++adapter)
        facts.adapters.push_back(read_adapter(*direct3d, adapter));
    if (facts.adapters.empty() || FAILED(direct3d->GetDeviceCaps(0, type, &facts.caps)))
        return facts;
    const D3DFORMAT desktop = facts.adapters.front().desktop.Format;
    facts.full_screen_32bit = SUCCEEDED(direct3d->CheckDeviceType(0, type, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8, FALSE));
    facts.windowed = SUCCEEDED(direct3d->CheckDeviceType(0, type, desktop, desktop, TRUE));
    return facts;
}

std::function<display_facts_t(D3DDEVTYPE)>& display_facts_reader()
{
    static std::function<display_facts_t(D3DDEVTYPE)> reader = read_display_facts;
    return reader;
}

D3DFORMAT back_buffer_format(const display_facts_t& facts, bool windowed)
{
    if (windowed && !facts.adapters.empty())
        return facts.adapters.front().desktop.Format;
    return facts.full_screen_32bit ? D3DFMT_X8R8G8B8 : D3DFMT_R5G6B5;
}

int view_scale(std::uint32_t width, std::uint32_t height)
{
    return static_cast<int>(std::min(width / 1280.0, height / 720.0) * 10000);
}

bool display_mode_less(const display_mode_t& a, const display_mode_t& b)
{
    const auto key = [](const display_mode_t& mode) {
        return std::tuple(bits_per_pixel(mode.format), view_scale(mode.width, mode.height), mode.width, mode.height,
                          mode.refresh_rate, mode.adapter);
    };
    return key(a) < key(b);
}

std::vector<display_mode_t> enumerate_display_modes(const display_facts_t& facts, std::uint32_t w, std::uint32_t h,
                                                    bool windowed)
{
    std::vector<display_mode_t> list;
    const D3DFORMAT wanted = back_buffer_format(facts, windowed);
    const std::size_t adapters = windowed ? std::min<std::size_t>(facts.adapters.size(), 1) : facts.adapters.size();
    for (std::size_t adapter = 0; adapter < adapters; ++adapter) {
        const adapter_facts_t& found = facts.adapters[adapter];
        for (const D3DFORMAT format : listed_formats) {
            for (const D3DDISPLAYMODE& mode : found.modes) {
                if (mode.Format != format || mode.Width < narrowest || mode.Height < lowest || mode.Format != wanted)
                    continue;
                if (windowed) {
                    const bool listed = std::any_of(list.begin(), list.end(), [&](const display_mode_t& entry) {
                        return entry.width == mode.Width && entry.height == mode.Height;
                    });
                    if (mode.Width >= w || mode.Height >= h || listed)
                        continue;
                } else if (mode.Width > found.desktop.Width || mode.Height > found.desktop.Height) {
                    continue;
                }
                list.push_back({mode.Width, mode.Height, mode.RefreshRate, mode.Format, static_cast<std::uint32_t>(adapter)});
            }
        }
    }
    return list;
}

const display_mode_t& best_display_mode(const std::vector<display_mode_t>& modes)
{
    const auto rank = [](const display_mode_t& mode) {
        return std::tuple(view_scale(mode.width, mode.height), mode.height, mode.width, -static_cast<std::int64_t>(mode.adapter),
                          mode.refresh_rate);
    };
    return *std::max_element(modes.begin(), modes.end(),
                             [&](const display_mode_t& a, const display_mode_t& b) { return rank(a) < rank(b); });
}

} // namespace orvane::front
