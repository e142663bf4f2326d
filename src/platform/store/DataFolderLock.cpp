#include "platform/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

DataFolderLock::State DataFolderLock::Acquire(const std::filesystem::path& dir, std::string* error) {
  Release();
  std::filesystem::path file = dir / fileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (error) *error = "cannot open " + file.string() + ": " + std::strerror(errno);
    return State::Unavailable;
  }
  // flock, not fcntl locks: those belong to the process, so a second store in
  // the same process would not see the first one's lock.
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    int code = errno;
    ::close(fd);
    if (code == EWOULDBLOCK) return State::HeldByOther;
    if (error) *error = "cannot lock " + file.string() + ": " + std::strerror(code);
    return State::Unavailable;
  }
  fd_ = fd;
  return State::Owned;
}

void DataFolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing drops the lock
  fd_ = -1;
}
