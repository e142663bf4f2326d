#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File operations that survive a crash or a power cut: a replaced file is
// either the old one or the new one, never empty; a damaged file is kept.
class SafeFile {
 public:
  // Whole file as bytes; nullopt when it cannot be read (error says why).
  static std::optional<std::string> ReadAll(const std::filesystem::path& file, std::string* error = nullptr);

  // Writes a temporary file beside `file`, syncs it, renames it over `file`
  // and syncs the folder. `mode` is the new file's permission bits.
  static bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes, unsigned mode = 0644,
                              std::string* error = nullptr);

  // Makes `file` with exactly `bytes`, or finds it already there: never half
  // written, never replacing what another writer made first.
  enum class Creation { Created, AlreadyThere, Failed };
  static Creation CreateExclusively(const std::filesystem::path& file, std::string_view bytes, unsigned mode,
                                    std::string* error = nullptr);

  // The smallest N >= 1 for which none of `<file>.damaged-N` exist.
  static int FreeDamagedIndex(const std::vector<std::filesystem::path>& files);

  // Renames `file` to `<file>.damaged-N` (never over an existing file) and
  // syncs the folder. Returns the new name, or nullopt on failure.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, int index,
                                                        std::string* error = nullptr);

  static std::filesystem::path DamagedName(const std::filesystem::path& file, int index);

  // fsync of a folder, so that a rename or a new file in it is durable.
  static bool SyncFolder(const std::filesystem::path& dir, std::string* error = nullptr);
};
