// The entries of the catalogue (effect/factory/catalogue_entries.h) that the game catalogue fills,
// each line copied from there unchanged and kept in name order; the family that builds the class
// defines the entry (`game_catalogue_t::Name`) in its own folder.
// ORVANE_CATALOGUE_ENTRY(return type, name, (parameters), (arguments))
ORVANE_CATALOGUE_ENTRY(CEffect*, CBatPoison, (const D3DXVECTOR3& position, float size, float height_factor, std::uint32_t smoke_colour, std::uint32_t bubble_colour, std::int32_t particle_group), (position, size, height_factor, smoke_colour, bubble_colour, particle_group))
ORVANE_CATALOGUE_ENTRY(CEffect*, CProjectile, (std::int32_t kind, const D3DXVECTOR3& start, const D3DXVECTOR3& apex, const D3DXVECTOR3& end, float scale, double flight_time), (kind, start, apex, end, scale, flight_time))
ORVANE_CATALOGUE_ENTRY(CEffect*, CProjectileInPlace, (double flight_time, const D3DXVECTOR3& start, const D3DXVECTOR3& apex, const D3DXVECTOR3& end, float scale, D3DObject* model), (flight_time, start, apex, end, scale, model))
ORVANE_CATALOGUE_ENTRY(CEffect*, SpawnBall02Trail, (const D3DXVECTOR3& position, std::uint32_t colour, float size, std::int32_t group, double start_time), (position, colour, size, group, start_time))
ORVANE_CATALOGUE_ENTRY(CEffect*, SpawnBatPoison_29, (const D3DXVECTOR3& position, float size), (position, size))
ORVANE_CATALOGUE_ENTRY(CEffect*, SpawnFx_30, (const D3DXVECTOR3& position, float size), (position, size))
ORVANE_CATALOGUE_ENTRY(CEffect*, SpawnProjectile_68, (const D3DXVECTOR3& start, const D3DXVECTOR3& end, float scale, double flight_time), (start, end, scale, flight_time))
ORVANE_CATALOGUE_ENTRY(CEffect*, SpawnSmoke_32, (const D3DXVECTOR3& position, float size), (position, size))
