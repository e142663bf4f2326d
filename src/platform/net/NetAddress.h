#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// An IPv4 or IPv6 address with a port, held as opaque bytes so that nothing
// outside the net folder needs the socket headers.
class NetAddress {
 public:
  enum class Family { None, IPv4, IPv6 };

  struct Resolved {
    std::vector<NetAddress> addresses;  // in the resolver's order of preference
    std::string error;                  // empty on success
    bool Ok() const { return !addresses.empty(); }
  };

  // Looks up a host name or a numeric address for UDP. Blocks.
  static Resolved Resolve(std::string_view host, std::uint16_t port);

  NetAddress() = default;
  Family GetFamily() const { return family_; }
  std::uint16_t Port() const;
  std::string ToString() const;  // "127.0.0.1:123", "[::1]:123"
  bool operator==(const NetAddress& other) const;

  // For the socket code: the raw address and its length in bytes.
  const void* Raw() const { return storage_.data(); }
  void* Raw() { return storage_.data(); }
  std::uint32_t Length() const { return length_; }
  static NetAddress FromRaw(const void* raw, std::uint32_t length);

  static constexpr std::size_t capacity = 128;  // bytes, the size of sockaddr_storage

 private:
  alignas(8) std::array<std::byte, capacity> storage_{};
  std::uint32_t length_ = 0;  // bytes of storage_ in use
  Family family_ = Family::None;
};
