#include "adv/save/save_snapshot.h"

#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "app/frame/frame_parts.h"
#include "app/window/window_services.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "foundation/types/installed_part.h"

#include <algorithm>
#include <utility>

namespace orvane::adv {

namespace {

constexpr UINT thumbnail_width = 256;
constexpr UINT thumbnail_height = 144;
constexpr UINT tiny_width = 32;
constexpr UINT tiny_height = 18;

// A render-target texture of the thumbnail's size, 16-bit when the device has it, else in the
// back buffer's format.
IDirect3DTexture9* make_thumbnail_texture(IDirect3DDevice9* device, IDirect3DSurface9* back_buffer, bool tiny)
{
    const UINT width = tiny ? tiny_width : thumbnail_width;
    const UINT height = tiny ? tiny_height : thumbnail_height;
    IDirect3DTexture9* texture = nullptr;
    if (SUCCEEDED(device->CreateTexture(width, height, 1, D3DUSAGE_RENDERTARGET, D3DFMT_X1R5G5B5, D3DPOOL_DEFAULT,
                                        &texture, nullptr)))
        return texture;
    texture = nullptr;
    if (FAILED(device->CreateTexture(width, height, 1, D3DUSAGE_RENDERTARGET, back_buffer->desc().Format,
                                     D3DPOOL_DEFAULT, &texture, nullptr)))
        return nullptr;
    return texture;
}

// The game area of the back buffer, within the back buffer.
RECT game_area(IDirect3DSurface9* back_buffer)
{
    const core::view_rect_t& view = core::view_rect();
    const LONG width = LONG(back_buffer->desc().Width);
    const LONG height = LONG(back_buffer->desc().Height);
    RECT area{std::clamp<LONG>(view.left, 0, width), std::clamp<LONG>(view.top, 0, height),
              std::clamp<LONG>(view.right, 0, width), std::clamp<LONG>(view.bottom, 0, height)};
    if (area.right <= area.left || area.bottom <= area.top)
        area = {0, 0, width, height};
    return area;
}

// The back buffer stretched into the thumbnail; the old picture stays when anything fails.
void capture_thumbnail(save_snapshot_t& snapshot)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    IDirect3DSurface9* back_buffer = nullptr;
    if (FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back_buffer)))
        return;
    const bool tiny = scenario_state().flag25 != 0;
    IDirect3DTexture9* texture = snapshot.thumbnail();
    if (texture && snapshot.thumbnailTiny == tiny)
        texture->AddRef();
    else
        texture = make_thumbnail_texture(device, back_buffer, tiny);
    IDirect3DSurface9* target = nullptr;
    if (texture && SUCCEEDED(texture->GetSurfaceLevel(0, &target))) {
        const RECT area = game_area(back_buffer);
        if (SUCCEEDED(device->StretchRect(back_buffer, &area, target, nullptr, D3DTEXF_LINEAR))) {
            snapshot.set_thumbnail(texture);
            snapshot.thumbnailTiny = tiny;
        }
        target->Release();
    }
    if (texture)
        texture->Release();
    back_buffer->Release();
}

} // namespace

void CheckSnapshotReadiness()
{
    save_snapshot_t& snapshot = save_snapshot();
    const bool named_wait = std::exchange(snapshot.waitRequested, false);
    if (named_wait) {
        snapshot.snapshotReady = false;
        return;
    }
    snapshot.snapshotReady = !ask_or(app::window_services().modal_menu_open, false) && !snapshot.snapshotBlocked;
    if (snapshot.snapshotReady && (snapshot.snapshotArmed || !snapshot.snapshotHold))
        snapshot.snapshotRequested = true;
}

void TakeSaveSnapshot()
{
    save_snapshot_t& snapshot = save_snapshot();
    snapshot.snapshotRequested = false;
    const bool saves_wait = snapshot.snapshotReady && !snapshot.pendingSaveSlots.empty();
    if (!(snapshot.stillScreen && snapshot.stillScreenTaken) || saves_wait) {
        capture_thumbnail(snapshot);
        snapshot.stillScreenTaken = snapshot.stillScreen;
    }
    if (!snapshot.snapshotReady)
        return;
    snapshot.snapshotReady = false;
    std::vector<int>& slots = snapshot.pendingSaveSlots;
    while (!slots.empty()) {
        WriteSnapshotForSlot(slots.back());
        slots.pop_back();
    }
}

void install_save_snapshot()
{
    app::frame_parts().take_save_snapshot = [] {
        if (save_snapshot().snapshotRequested)
            TakeSaveSnapshot();
    };
}

} // namespace orvane::adv
