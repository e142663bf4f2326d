/*
 * Sends real datagrams over the loopback interface to check UdpSocket. The helpers turn a host
 * into an address and convert between text and bytes without copying. Each test opens a socket,
 * binds it to port 0 so that the system picks a free port, and only then reads LocalAddress to
 * learn where to send. Failures are read from the returned status, the error text or LastError.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "platform/net/UdpSocket.h"

namespace {
// A failed lookup gives an empty address, whose family is None; the echo test checks for that
// before it opens a socket.
NetAddress Loopback(const char* host, std::uint16_t port = 0) {
  auto resolved = NetAddress::Resolve(host, port);
  return resolved.Ok() ? resolved.addresses[0] : NetAddress();
}

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The view points into the buffer and the bytes have no terminator, so size sets the end; the next
// receive into that buffer changes what the view shows.
std::string_view Text(const std::array<std::uint8_t, 512>& buffer, std::size_t size) {
  return {reinterpret_cast<const char*>(buffer.data()), size};
}
}  // namespace

class UdpSocketEcho : public ::testing::TestWithParam<const char*> {};

// A server socket on loopback echoes what the client sends; both run here, one after the other.
TEST_P(UdpSocketEcho, RoundTripOnLoopback) {
  NetAddress any = Loopback(GetParam());
  ASSERT_NE(any.GetFamily(), NetAddress::Family::None);
  UdpSocket server, client;
  ASSERT_TRUE(server.Open(any.GetFamily())) << server.LastError();
  // A machine may lack one loopback family, often IPv6, so a failed bind skips the case instead of
  // failing it.
  if (!server.Bind(any)) GTEST_SKIP() << "no loopback for " << GetParam() << ": " << server.LastError();
  NetAddress serverAddress = server.LocalAddress();
  ASSERT_NE(serverAddress.Port(), 0);
  ASSERT_TRUE(client.Open(any.GetFamily()));

  // The client was never bound; the system gives it a port on this first send, and the server
  // learns it from request.from.
  ASSERT_TRUE(client.SendTo(serverAddress, Bytes("what time is it?"))) << client.LastError();
  std::array<std::uint8_t, 512> buffer{};
  auto request = server.ReceiveFrom(buffer, 2000);
  ASSERT_EQ(request.status, UdpSocket::Status::Received) << request.error;
  EXPECT_EQ(Text(buffer, request.size), "what time is it?");

  ASSERT_TRUE(server.SendTo(request.from, Bytes("noon")));
  auto reply = client.ReceiveFrom(buffer, 2000);
  ASSERT_EQ(reply.status, UdpSocket::Status::Received) << reply.error;
  // The buffer still holds the tail of the 16-byte request after these 4 bytes, so only reply.size
  // bytes are compared.
  EXPECT_EQ(Text(buffer, reply.size), "noon");
  EXPECT_EQ(reply.from, serverAddress);
}

// Test names may not contain dots or colons, so the index picks the name; a third address would
// also be called IPv6 and clash.
INSTANTIATE_TEST_SUITE_P(Families, UdpSocketEcho, ::testing::Values("127.0.0.1", "::1"),
                         [](const auto& info) { return info.index == 0 ? "IPv4" : "IPv6"; });

TEST(UdpSocket, ReceiveTimesOutWhenNothingArrives) {
  UdpSocket socket;
  ASSERT_TRUE(socket.Open(NetAddress::Family::IPv4));
  ASSERT_TRUE(socket.Bind(Loopback("127.0.0.1")));
  std::array<std::uint8_t, 48> buffer{};
  auto result = socket.ReceiveFrom(buffer, 50);
  EXPECT_EQ(result.status, UdpSocket::Status::TimedOut);
  EXPECT_EQ(result.size, 0u);
  EXPECT_EQ(socket.ReceiveFrom(buffer, 0).status, UdpSocket::Status::TimedOut);
}

TEST(UdpSocket, LongDatagramIsCutToTheBuffer) {
  UdpSocket socket;
  ASSERT_TRUE(socket.Open(NetAddress::Family::IPv4));
  ASSERT_TRUE(socket.Bind(Loopback("127.0.0.1")));
  ASSERT_TRUE(socket.SendTo(socket.LocalAddress(), Bytes("0123456789")));
  std::array<std::uint8_t, 4> small{};
  // Ten bytes arrive for a buffer of four: the status is still Received, size is 4 and the last
  // byte kept is '3'.
  auto result = socket.ReceiveFrom(small, 2000);
  ASSERT_EQ(result.status, UdpSocket::Status::Received);
  EXPECT_EQ(result.size, 4u);
  EXPECT_EQ(small[3], '3');
}

TEST(UdpSocket, MisuseFailsWithAReason) {
  UdpSocket closed;
  std::array<std::uint8_t, 8> buffer{};
  auto result = closed.ReceiveFrom(buffer, 50);
  EXPECT_EQ(result.status, UdpSocket::Status::Failed);
  EXPECT_FALSE(result.error.empty());
  EXPECT_FALSE(closed.SendTo(Loopback("127.0.0.1", 9), Bytes("x")));

  UdpSocket v4;
  ASSERT_TRUE(v4.Open(NetAddress::Family::IPv4));
  EXPECT_FALSE(v4.SendTo(Loopback("::1", 9), Bytes("x")));  // wrong family
  EXPECT_NE(v4.LastError().find("[::1]:9"), std::string::npos) << v4.LastError();
  EXPECT_FALSE(v4.Open(NetAddress::Family::None));
}

TEST(UdpSocket, MovedSocketKeepsWorkingAndTheOldOneIsClosed) {
  UdpSocket first;
  ASSERT_TRUE(first.Open(NetAddress::Family::IPv4));
  ASSERT_TRUE(first.Bind(Loopback("127.0.0.1")));
  UdpSocket second = std::move(first);
  // Reads the moved-from socket on purpose: the move must leave it closed, while the bound port
  // goes on working through the second one.
  EXPECT_FALSE(first.IsOpen());
  ASSERT_TRUE(second.IsOpen());
  ASSERT_TRUE(second.SendTo(second.LocalAddress(), Bytes("ping")));
  std::array<std::uint8_t, 8> buffer{};
  EXPECT_EQ(second.ReceiveFrom(buffer, 2000).status, UdpSocket::Status::Received);
}
