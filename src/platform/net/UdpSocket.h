#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/net/NetAddress.h"

// A UDP socket for one address family, closed by its destructor.
class UdpSocket {
 public:
  enum class Status { Received, TimedOut, Failed };

  struct Received {
    Status status = Status::Failed;
    std::size_t size = 0;  // bytes written to the buffer
    NetAddress from;
    std::string error;  // set when Failed
  };

  UdpSocket() = default;
  ~UdpSocket();
  UdpSocket(UdpSocket&& other) noexcept;
  UdpSocket& operator=(UdpSocket&& other) noexcept;
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  bool Open(NetAddress::Family family);
  // Binds to a local address; port 0 picks a free port (see LocalAddress).
  bool Bind(const NetAddress& local);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  NetAddress LocalAddress() const;
  const std::string& LastError() const { return error_; }

  // True when the whole datagram was handed to the system.
  bool SendTo(const NetAddress& to, std::span<const std::uint8_t> data);
  // Waits at most timeoutMs (0: only what has already arrived) for one datagram.
  // A longer datagram is cut to the buffer's size.
  Received ReceiveFrom(std::span<std::uint8_t> buffer, int timeoutMs);

 private:
  bool Fail(const std::string& what);

  int fd_ = -1;
  std::string error_;
};
