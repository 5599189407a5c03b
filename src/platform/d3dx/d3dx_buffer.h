#pragma once
// ID3DXBuffer-shaped blocks of bytes that loaders hand out (material records, adjacency).
#include "platform/d3d9/resources.h"

#include <cstddef>
#include <vector>

class ID3DXBuffer : public IUnknown {
public:
    explicit ID3DXBuffer(DWORD size) : bytes_(size) {}

    void* GetBufferPointer() { return bytes_.data(); }
    DWORD GetBufferSize() const { return static_cast<DWORD>(bytes_.size()); }

private:
    ~ID3DXBuffer() override = default;

    std::vector<std::byte> bytes_;
};

// A zero-filled buffer of that many bytes.
HRESULT D3DXCreateBuffer(DWORD size, ID3DXBuffer** out);
