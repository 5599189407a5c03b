#pragma once
// The Direct3D object: adapter facts and device creation on the chosen backend.
#include "platform/d3d9/d3d9_types.h"
#include "platform/d3d9/resources.h"

#include <vector>

class IDirect3DDevice9;

namespace orvane::platform::d3d9 {

enum class backend_t {
    gl,   // OpenGL 3.3 core in an SDL window
    null, // no window, no drawing; draws are recorded (logic tests)
};

// Process-wide: which backend CreateDevice uses (the GL one unless a test says otherwise).
void set_backend(backend_t backend);
backend_t current_backend();

} // namespace orvane::platform::d3d9

class IDirect3D9 : public IUnknown {
public:
    UINT GetAdapterCount() const { return 1; }
    HRESULT GetAdapterIdentifier(UINT adapter, DWORD flags, D3DADAPTER_IDENTIFIER9* identifier);
    HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode);
    // The full-screen modes of the display in that format (X8R8G8B8 or R5G6B5), D3DERR_INVALIDCALL
    // past the last; the null backend has its desktop mode only. Mode 0 reads the display's list
    // afresh; the later modes come from that reading.
    HRESULT EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT mode, D3DDISPLAYMODE* out);
    HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS9* caps);
    HRESULT CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT display_format, D3DFORMAT back_buffer_format,
                            BOOL windowed);
    HRESULT CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapter_format, DWORD usage,
                              D3DRESOURCETYPE resource_type, D3DFORMAT format);
    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focus_window, DWORD behaviour,
                         D3DPRESENT_PARAMETERS* params, IDirect3DDevice9** device);

    // Formats a test takes from the adapter: CheckDeviceFormat answers D3DERR_NOTAVAILABLE for them.
    std::vector<D3DFORMAT> refused_formats;

private:
    D3DFORMAT listed_format_ = D3DFMT_UNKNOWN;
    std::vector<D3DDISPLAYMODE> listed_modes_;
};

IDirect3D9* Direct3DCreate9(UINT sdk_version);
