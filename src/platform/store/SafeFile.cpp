#include "platform/store/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fs = std::filesystem;

namespace {
bool Fail(std::string* error, const std::string& what, const fs::path& file) {
  if (error) *error = what + " " + file.string() + ": " + std::strerror(errno);
  return false;
}

bool WriteFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

fs::path FolderOf(const fs::path& file) {
  fs::path dir = file.parent_path();
  return dir.empty() ? fs::path(".") : dir;
}

// A temporary file beside `file` that no other writer uses, not even another copy
// of the game: two writers sharing one temporary name could rename each other's bytes.
int OpenUniqueTemp(const fs::path& file, unsigned mode, fs::path& temp) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = file;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes, sets the exact mode (open() applies the umask), syncs and closes.
bool FillAndClose(int fd, std::string_view bytes, unsigned mode, const fs::path& temp, std::string* error) {
  bool ok = ::fchmod(fd, mode) == 0 && WriteFully(fd, bytes) && ::fsync(fd) == 0;
  if (!ok) Fail(error, "cannot write", temp);
  if (::close(fd) != 0 && ok) ok = Fail(error, "cannot close", temp);
  return ok;
}
}  // namespace

std::optional<std::string> SafeFile::ReadAll(const fs::path& file, std::string* error) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Fail(error, "cannot open", file);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Fail(error, "cannot read", file);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

bool SafeFile::WriteAtomically(const fs::path& file, std::string_view bytes, unsigned mode,
                               std::string* error) {
  fs::path temp;
  int fd = OpenUniqueTemp(file, mode, temp);
  if (fd < 0) return Fail(error, "cannot create", temp);
  bool ok = FillAndClose(fd, bytes, mode, temp, error);
  if (ok && std::rename(temp.c_str(), file.c_str()) != 0) ok = Fail(error, "cannot rename over", file);
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  return SyncFolder(FolderOf(file), error);
}

SafeFile::Creation SafeFile::CreateExclusively(const fs::path& file, std::string_view bytes, unsigned mode,
                                               std::string* error) {
  fs::path temp;
  int fd = OpenUniqueTemp(file, mode, temp);
  if (fd < 0) {
    Fail(error, "cannot create", temp);
    return Creation::Failed;
  }
  if (!FillAndClose(fd, bytes, mode, temp, error)) {
    ::unlink(temp.c_str());
    return Creation::Failed;
  }
  // link() never replaces: of two writers, exactly one gets the name, with all its bytes.
  int linked = ::link(temp.c_str(), file.c_str());
  int code = errno;
  ::unlink(temp.c_str());
  if (linked != 0) {
    errno = code;
    if (code == EEXIST) return Creation::AlreadyThere;
    if (code != EPERM && code != EOPNOTSUPP) {
      Fail(error, "cannot create", file);
      return Creation::Failed;
    }
    // No hard links on this file system: still exclusive, though a crash mid-write leaves a short file.
    int direct = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (direct < 0) {
      if (errno == EEXIST) return Creation::AlreadyThere;
      Fail(error, "cannot create", file);
      return Creation::Failed;
    }
    if (!FillAndClose(direct, bytes, mode, file, error)) return Creation::Failed;
  }
  return SyncFolder(FolderOf(file), error) ? Creation::Created : Creation::Failed;
}

fs::path SafeFile::DamagedName(const fs::path& file, int index) {
  fs::path name = file;
  name += ".damaged-" + std::to_string(index);
  return name;
}

int SafeFile::FreeDamagedIndex(const std::vector<fs::path>& files) {
  for (int n = 1;; ++n) {
    bool free = true;
    for (const auto& f : files) {
      std::error_code ec;
      if (fs::exists(DamagedName(f, n), ec) || ec) free = false;
    }
    if (free) return n;
  }
}

std::optional<fs::path> SafeFile::MoveAside(const fs::path& file, int index, std::string* error) {
  fs::path target = DamagedName(file, index);
  // link + unlink instead of rename: rename would silently replace a file of that name.
  if (::link(file.c_str(), target.c_str()) == 0) {
    if (::unlink(file.c_str()) != 0) {
      Fail(error, "cannot remove", file);
      return std::nullopt;
    }
  } else {
    // Some file systems have no hard links; fall back to a rename onto a free name.
    std::error_code ec;
    if (errno == EEXIST || fs::exists(target, ec) || std::rename(file.c_str(), target.c_str()) != 0) {
      Fail(error, "cannot move aside", file);
      return std::nullopt;
    }
  }
  SyncFolder(FolderOf(file), error);
  return target;
}

bool SafeFile::SyncFolder(const fs::path& dir, std::string* error) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Fail(error, "cannot open folder", dir);
  bool ok = ::fsync(fd) == 0;
  if (!ok) Fail(error, "cannot sync folder", dir);
  ::close(fd);
  return ok;
}
