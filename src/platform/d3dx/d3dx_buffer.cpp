#include "platform/d3dx/d3dx_buffer.h"

HRESULT D3DXCreateBuffer(DWORD size, ID3DXBuffer** out)
{
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = new ID3DXBuffer(size);
    return S_OK;
}
