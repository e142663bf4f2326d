/*
 * Holds both folders for the whole process, with defaults relative to the working directory; the
 * getters return references, so they show later changes.
 */
#include "platform/core/Paths.h"

#include <system_error>

namespace {
std::filesystem::path contentDir = "content";
std::filesystem::path dataDir = "data";
}  // namespace

const std::filesystem::path& Paths::ContentDir() { return contentDir; }
const std::filesystem::path& Paths::DataDir() { return dataDir; }
void Paths::SetContentDir(std::filesystem::path dir) { contentDir = std::move(dir); }

void Paths::SetDataDir(std::filesystem::path dir) {
  dataDir = std::move(dir);
  std::error_code ec;
  // With an error code the call does not throw on a file system error, and an existing folder is
  // no error.
  std::filesystem::create_directories(dataDir, ec);
}
