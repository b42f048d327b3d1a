#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

/// None when the file is absent or unreadable.
std::optional<std::string> ReadFile(const std::string& path);
/// Writes beside the file and renames, so that a crash leaves the old contents or the new.
/// Creates missing folders. A failure is logged as a warning.
bool WriteFile(const std::string& path, std::string_view bytes);
bool FileExists(const std::string& path);
/// Removes a file, or a folder with all in it; one that is absent is no error.
void RemovePath(const std::string& path);
/// Renames a damaged file to an unused name beside it, which is returned; none on failure.
std::optional<std::string> MoveAside(const std::string& path);
/// Creates the folder, readable by its user alone. Throws `std::runtime_error`.
void CreatePrivateFolder(const std::string& path);

/// The folder of the running program.
std::string ProgramFolder();
/// The built art, sound and served content: share/koikoi beside the program's folder.
std::string AssetFolder();

}  // namespace base
