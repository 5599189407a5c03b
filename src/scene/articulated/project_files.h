#pragma once
// Paths, names and the three file loaders of parts-animation projects. Paths are narrow
// (code page 932) text; both separators are accepted and kept as they are.
#include "foundation/files/file_read.h"
#include "scene/articulated/ss_types.h"

#include <string>
#include <string_view>

namespace orvane::articulated::shared {

// A relative path is first resolved as a project of the parts-animation folder ("articulated\%s"
// with ".sspj"); then "." and ".." are resolved and the whole is upper-cased (two-byte
// characters stepped over).
std::string NormalizePath(const char* path);
// The normalised path relative to the parts-animation folder, else to the data root, else whole;
// with backslashes for separators.
std::string ProjectKey(const std::string& normalised);
// The normalised folder of a data path category (15: parts animation, 0: the data root), ending
// with its separator; computed once per category.
const std::string& DataFolder(int category);
std::string UpperName(std::string_view name);

// "." and ".." resolved, doubled separators collapsed; nothing upper-cased.
std::string CanonicalPath(std::string_view path);
// The directory part of a path, up to and including its last separator; empty when it has none.
std::string_view DirectoryOf(std::string_view path);
// `path` when it is absolute, else `directory` followed by it; canonical.
std::string JoinPath(std::string_view directory, std::string_view path);

const SsAnimePack* FindPack(const SsProject* project, std::string_view name);
const SsAnimation* FindAnimation(const SsAnimePack* pack, std::string_view name);
const SsCell* FindCell(const SsCellMap* map, std::string_view name);

// Null when the file cannot be read or is no XML document with the file kind's root element.
// The project loader loads the packs and cell maps it names, leaving out those that fail.
std::unique_ptr<SsProject> LoadProjectFile(const std::string& path);
std::unique_ptr<SsAnimePack> LoadAnimePackFile(const std::string& path);
std::unique_ptr<SsCellMap> LoadCellMapFile(const std::string& path);

// Where the loaders get their bytes: the file layer (loose files, then the archives) unless a
// test or fuzz target put another source in. Answers the previous source.
using file_source_t = file_bytes (*)(std::string_view path, std::uint32_t* size);
file_source_t SetFileSource(file_source_t source);

} // namespace orvane::articulated::shared
