#pragma once

#include <filesystem>
#include <string>

// One copy of the game owns a data folder at a time: an advisory lock on a
// file in it, held until Release. The system drops the lock with the process,
// so a copy that was killed never leaves the folder locked.
class DataFolderLock {
 public:
  static constexpr const char* fileName = "tapway.lock";
  enum class State { Owned, HeldByOther, Unavailable };

  DataFolderLock() = default;
  ~DataFolderLock() { Release(); }
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Unavailable: the lock file cannot be made (error says why), so nothing
  // in the folder could be saved either.
  State Acquire(const std::filesystem::path& dir, std::string* error = nullptr);
  void Release();
  bool Owned() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};
