/*
 * Wraps a non-shared UDP descriptor, with -1 standing for closed. Open comes first, then Bind if a
 * fixed local address is wanted, then SendTo and ReceiveFrom. Failed system calls go through Fail,
 * which keeps the message for LastError.
 */
#include "platform/net/UdpSocket.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

UdpSocket::~UdpSocket() { Close(); }

// The source gives up its descriptor; otherwise both destructors would close the same one.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept : fd_(other.fd_), error_(std::move(other.error_)) {
  other.fd_ = -1;
}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
  if (this != &other) {
    // The descriptor held so far must be closed before it is overwritten, or it would leak. The
    // self-check above keeps this from closing the one being moved.
    Close();
    fd_ = other.fd_;
    error_ = std::move(other.error_);
    other.fd_ = -1;
  }
  return *this;
}

// Reads errno, so it belongs right after the failing call. Returns false so that callers can
// return its result directly.
bool UdpSocket::Fail(const std::string& what) {
  error_ = what + ": " + std::strerror(errno);
  return false;
}

// Opening again drops the previous socket along with its binding. On failure fd_ is negative, so
// IsOpen is false.
bool UdpSocket::Open(NetAddress::Family family) {
  Close();
  if (family == NetAddress::Family::None) {
    error_ = "no address family";
    return false;
  }
  int domain = family == NetAddress::Family::IPv4 ? AF_INET : AF_INET6;
  fd_ = ::socket(domain, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
  return fd_ >= 0 || Fail("cannot open a UDP socket");
}

bool UdpSocket::Bind(const NetAddress& local) {
  if (::bind(fd_, static_cast<const sockaddr*>(local.Raw()), local.Length()) != 0)
    return Fail("cannot bind to " + local.ToString());
  return true;
}

void UdpSocket::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// After a bind to port 0 this tells which port the system chose. It returns an empty address on
// failure.
NetAddress UdpSocket::LocalAddress() const {
  sockaddr_storage raw{};
  socklen_t length = sizeof raw;
  if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&raw), &length) != 0) return {};
  return NetAddress::FromRaw(&raw, length);
}

bool UdpSocket::SendTo(const NetAddress& to, std::span<const std::uint8_t> data) {
  ssize_t sent;
  do {
    sent = ::sendto(fd_, data.data(), data.size(), MSG_NOSIGNAL, static_cast<const sockaddr*>(to.Raw()),
                    to.Length());
  } while (sent < 0 && errno == EINTR);
  if (sent < 0) return Fail("cannot send to " + to.ToString());
  if (static_cast<std::size_t>(sent) != data.size()) {
    error_ =
        "sent " + std::to_string(sent) + " of " + std::to_string(data.size()) + " bytes to " + to.ToString();
    return false;
  }
  return true;
}

UdpSocket::Received UdpSocket::ReceiveFrom(std::span<std::uint8_t> buffer, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  Received result;
  if (fd_ < 0) {
    result.error = error_ = "the socket is not open";
    return result;
  }
  // A fixed deadline on the steady clock keeps retries from stretching the wait. Negative timeouts
  // count as 0.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    // Worked out anew each round: if a signal interrupts a 100 ms wait after 30 ms, the next poll
    // waits about 70.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd wait{fd_, POLLIN, 0};
    int ready = ::poll(&wait, 1, left > 0 ? static_cast<int>(left) : 0);
    if (ready < 0 && errno == EINTR) continue;  // a signal is no reason to give up early
    if (ready < 0) {
      Fail("cannot wait for a datagram");
      break;
    }
    if (ready == 0) {
      result.status = Status::TimedOut;
      return result;
    }
    sockaddr_storage raw{};
    socklen_t length = sizeof raw;
    // poll can report a datagram that the system then discards; without MSG_DONTWAIT this call
    // could block past the deadline. EAGAIN then leads back to waiting.
    ssize_t n = ::recvfrom(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&raw),
                           &length);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n < 0) {
      Fail("cannot receive");
      break;
    }
    result.status = Status::Received;
    // An empty datagram is valid in UDP, so Received with size 0 is not an error.
    result.size = static_cast<std::size_t>(n);
    result.from = NetAddress::FromRaw(&raw, length);
    return result;
  }
  result.error = error_;
  return result;
}
