// Loading resources by scheme path: "res://" names the application's assets, "save://" the writable root, and
// "mpq://" or no scheme the mounted packages. Nothing falls back from one source to another.
#pragma once

#include "quivanelab/core/io/FileData.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

class FileSystemReader;

inline constexpr std::string_view kAssetScheme = "res://";
inline constexpr std::string_view kSaveScheme = "save://";
inline constexpr std::string_view kPackageScheme = "mpq://";

/// The resource's bytes; false when it is missing or unreadable, or is an empty asset or saved file.
FileData loadData(std::string_view path);
HeapBytes loadData(std::string_view path, uint32_t* length);
bool existData(std::string_view path);

// The three sources, each taking a path without its scheme; each sets `length` to 0, or to the byte count of
// the buffer it returns.
HeapBytes loadFromLocal(std::string_view path, uint32_t* length);
HeapBytes loadFromSave(std::string_view path, uint32_t* length);
HeapBytes loadFromMPQ(std::string_view name, uint32_t* length);

// Both return 1, or -1 (which is true!) with the output untouched when the resource is missing.
int loadAllText(std::string_view path, std::string* text);
/// Cuts at line feeds only, so a line keeps its carriage return.
int loadAllTextLine(std::string_view path, std::vector<std::string>* lines);

/// The scheme that the path begins with, or the empty text.
std::string getPriFix(std::string_view path);
/// The path without its scheme.
std::string getSubFix(std::string_view path);

/// Mounts the package at a relative path under the writable root or, failing that, among the assets.
bool loadFileSystem(std::string_view path);
/// The process-wide set of mounted packages.
FileSystemReader* getFileSystem();

} // namespace qv
