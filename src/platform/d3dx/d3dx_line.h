#pragma once
// An ID3DXLine-shaped line drawer: polylines of a given width in screen pixels, optionally
// antialiased, drawn as screen-space quads through the device.
#include "platform/d3d9/device.h"
#include "platform/d3dx/d3dx_math.h"

#include <vector>

class ID3DXLine : public IUnknown {
public:
    explicit ID3DXLine(IDirect3DDevice9* device);

    HRESULT GetDevice(IDirect3DDevice9** device);
    // Saves the states the drawing changes; End puts them back.
    HRESULT Begin();
    // Points in screen pixels; joined in order.
    HRESULT Draw(const D3DXVECTOR2* points, DWORD count, D3DCOLOR colour);
    // Points in any space, taken to the screen by `transform` and the viewport.
    HRESULT DrawTransform(const D3DXVECTOR3* points, DWORD count, const D3DXMATRIX* transform, D3DCOLOR colour);
    HRESULT End();
    HRESULT SetWidth(float width);
    float GetWidth() const { return width_; }
    HRESULT SetAntialias(BOOL antialias);
    BOOL GetAntialias() const { return antialias_ ? TRUE : FALSE; }
    // Nothing is lost on this device; kept for the callers' reset listeners.
    HRESULT OnLostDevice() { return S_OK; }
    HRESULT OnResetDevice() { return S_OK; }

private:
    struct screen_point_t {
        float x, y, z, rhw;
    };
    struct saved_state_t;

    ~ID3DXLine() override;
    void add_segment(const screen_point_t& from, const screen_point_t& to, D3DCOLOR colour);
    HRESULT flush();

    IDirect3DDevice9* device_;
    float width_ = 1.0f;
    bool antialias_ = false;
    saved_state_t* saved_ = nullptr; // while between Begin and End
    std::vector<std::byte> vertices_;
};

HRESULT D3DXCreateLine(IDirect3DDevice9* device, ID3DXLine** line);
