#pragma once
// The shared copies of loaded projects and their textures: one per key, held weakly, so every
// character of a kind uses one project and a project nobody holds is loaded again when asked.
#include "scene/articulated/ss_types.h"

#include <memory>
#include <string>

namespace orvane::articulated::shared {

// The project of an already normalised path (NormalizePath) with its lookup tables and
// textures; empty, with "Articulated project load error." in the log, when its file cannot be
// read or parsed.
std::shared_ptr<SsProject> GetProject(const std::string& path);
// Drops the cache entries of projects and textures no longer alive.
void PurgeCaches();
// The entries each cache holds, live or not.
std::size_t ProjectCacheSize();
std::size_t TextureCacheSize();

} // namespace orvane::articulated::shared
