#pragma once
// Quaternions and the matrix decomposition the animation controller blends with, in D3DX's
// conventions (row vectors: a point is scaled, then rotated, then translated).
#include "platform/d3dx/d3dx_math.h"

// The turn by `angle` about the axis (normalised first).
D3DXQUATERNION* D3DXQuaternionRotationAxis(D3DXQUATERNION* out, const D3DXVECTOR3* axis, float angle);
// The rotation `first` followed by `second`.
D3DXQUATERNION* D3DXQuaternionMultiply(D3DXQUATERNION* out, const D3DXQUATERNION* first, const D3DXQUATERNION* second);
D3DXQUATERNION* D3DXQuaternionNormalize(D3DXQUATERNION* out, const D3DXQUATERNION* q);
// Spherical interpolation along the shorter arc.
D3DXQUATERNION* D3DXQuaternionSlerp(D3DXQUATERNION* out, const D3DXQUATERNION* a, const D3DXQUATERNION* b, float t);
D3DXMATRIX* D3DXMatrixRotationQuaternion(D3DXMATRIX* out, const D3DXQUATERNION* q);
D3DXQUATERNION* D3DXQuaternionRotationMatrix(D3DXQUATERNION* out, const D3DXMATRIX* m);
// Scale, then rotation, then translation.
D3DXMATRIX* D3DXMatrixTransformationSRT(D3DXMATRIX* out, const D3DXVECTOR3* scale, const D3DXQUATERNION* rotation,
                                        const D3DXVECTOR3* translation);
// Scaling about a centre along turned axes, then rotation about a centre, then translation; every
// argument may be null (no scaling, no turn, the origin, no translation).
D3DXMATRIX* D3DXMatrixTransformation(D3DXMATRIX* out, const D3DXVECTOR3* scaling_center,
                                     const D3DXQUATERNION* scaling_rotation, const D3DXVECTOR3* scaling,
                                     const D3DXVECTOR3* rotation_center, const D3DXQUATERNION* rotation,
                                     const D3DXVECTOR3* translation);
// The rotation of D3DXMatrixRotationYawPitchRoll: roll about z, then pitch about x, then yaw
// about y.
D3DXQUATERNION* D3DXQuaternionRotationYawPitchRoll(D3DXQUATERNION* out, float yaw, float pitch, float roll);
// Uniform scaling, then the rotation about `centre`, then the translation; a null centre,
// rotation or translation leaves that step out.
D3DXMATRIX* D3DXMatrixAffineTransformation(D3DXMATRIX* out, float scaling, const D3DXVECTOR3* centre,
                                           const D3DXQUATERNION* rotation, const D3DXVECTOR3* translation);
// Fails (E_FAIL) for a matrix with a zero scale.
HRESULT D3DXMatrixDecompose(D3DXVECTOR3* scale, D3DXQUATERNION* rotation, D3DXVECTOR3* translation,
                            const D3DXMATRIX* m);
