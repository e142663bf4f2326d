/*
 * Resolves host names and reads ports and text out of raw socket addresses. Resolve passes each
 * result through FromRaw, which copies the bytes and derives the family that Port and ToString
 * then use to choose how to read them.
 */
#include "platform/net/NetAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

// The storage is read through sockaddr pointers, so it must be large enough and aligned for every
// address type.
static_assert(sizeof(sockaddr_storage) <= NetAddress::capacity);
static_assert(alignof(sockaddr_storage) <= 8);

NetAddress::Resolved NetAddress::Resolve(std::string_view host, std::uint16_t port) {
  Resolved result;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Without a socket type, getaddrinfo would list the same address once per type.
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_flags = AI_NUMERICSERV;  // no AI_ADDRCONFIG: it hides localhost on a machine without a network
  addrinfo* list = nullptr;
  // A string_view need not end in a null character, which getaddrinfo requires, hence the copy.
  std::string name(host), service = std::to_string(port);
  int code = getaddrinfo(name.c_str(), service.c_str(), &hints, &list);
  if (code != 0) {
    result.error = "cannot resolve \"" + name + "\": " + gai_strerror(code);
    return result;
  }
  for (addrinfo* ai = list; ai; ai = ai->ai_next) {
    if (ai->ai_family != AF_INET && ai->ai_family != AF_INET6) continue;
    NetAddress address = FromRaw(ai->ai_addr, static_cast<std::uint32_t>(ai->ai_addrlen));
    bool seen = false;
    // A linear search drops duplicates while keeping the resolver's order.
    for (const auto& a : result.addresses) seen = seen || a == address;
    if (!seen) result.addresses.push_back(address);
  }
  freeaddrinfo(list);
  if (result.addresses.empty()) result.error = "\"" + name + "\" has no IPv4 or IPv6 address";
  return result;
}

// An overlong address gives an empty result rather than a cut one. Families other than IPv4 and
// IPv6 keep their bytes but count as None, so their port reads as 0.
NetAddress NetAddress::FromRaw(const void* raw, std::uint32_t length) {
  NetAddress address;
  if (length > capacity) return address;
  std::memcpy(address.storage_.data(), raw, length);
  address.length_ = length;
  int family = reinterpret_cast<const sockaddr*>(address.storage_.data())->sa_family;
  address.family_ = family == AF_INET ? Family::IPv4 : family == AF_INET6 ? Family::IPv6 : Family::None;
  return address;
}

std::uint16_t NetAddress::Port() const {
  if (family_ == Family::IPv4) return ntohs(reinterpret_cast<const sockaddr_in*>(storage_.data())->sin_port);
  if (family_ == Family::IPv6)
    return ntohs(reinterpret_cast<const sockaddr_in6*>(storage_.data())->sin6_port);
  return 0;
}

// IPv6 text contains colons itself, so brackets set it apart from the port.
std::string NetAddress::ToString() const {
  char text[INET6_ADDRSTRLEN] = {};
  if (family_ == Family::IPv4) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(storage_.data())->sin_addr, text, sizeof text);
    return std::string(text) + ":" + std::to_string(Port());
  }
  if (family_ == Family::IPv6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(storage_.data())->sin6_addr, text,
              sizeof text);
    // Built step by step: GCC 12 warns falsely about "[" + std::string at -O2.
    std::string s = "[";
    s += text;
    s += "]:";
    s += std::to_string(Port());
    return s;
  }
  return "(no address)";
}

// Compares all the bytes in use, so two IPv6 addresses that differ only in scope id are not equal.
bool NetAddress::operator==(const NetAddress& other) const {
  return length_ == other.length_ && family_ == other.family_ &&
         std::memcmp(storage_.data(), other.storage_.data(), length_) == 0;
}
