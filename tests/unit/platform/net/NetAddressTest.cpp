/*
 * Checks that NetAddress::Resolve turns names and numeric hosts into addresses with a family, port
 * and text, and that a failed lookup comes back as an error string with an empty list.
 */
#include <gtest/gtest.h>

#include "platform/net/NetAddress.h"

TEST(NetAddress, LocalhostResolvesToLoopbackWithThePort) {
  auto resolved = NetAddress::Resolve("localhost", 12345);
  ASSERT_TRUE(resolved.Ok()) << resolved.error;
  EXPECT_TRUE(resolved.error.empty());
  // The machine decides whether IPv4 or IPv6 loopback comes back, so either form is accepted for
  // each address.
  for (const auto& address : resolved.addresses) {
    EXPECT_EQ(address.Port(), 12345);
    std::string text = address.ToString();
    EXPECT_TRUE(text.rfind("127.", 0) == 0 || text == "[::1]:12345") << text;
  }
}

TEST(NetAddress, NumericAddressesKeepTheirFamily) {
  struct Case {
    const char* host;
    NetAddress::Family family;
    const char* text;
  };
  const Case cases[] = {{"127.0.0.1", NetAddress::Family::IPv4, "127.0.0.1:123"},
                        {"::1", NetAddress::Family::IPv6, "[::1]:123"}};
  for (const auto& c : cases) {
    auto resolved = NetAddress::Resolve(c.host, 123);
    // Must stop the test on a wrong count, since the checks below index the first address.
    ASSERT_EQ(resolved.addresses.size(), 1u) << c.host << ": " << resolved.error;
    EXPECT_EQ(resolved.addresses[0].GetFamily(), c.family);
    EXPECT_EQ(resolved.addresses[0].ToString(), c.text);
  }
}

TEST(NetAddress, UnknownNameGivesAClearError) {
  // The .invalid domain is reserved and never registered, so this lookup has to fail.
  auto resolved = NetAddress::Resolve("nonexistent.invalid", 123);
  EXPECT_FALSE(resolved.Ok());
  EXPECT_TRUE(resolved.addresses.empty());
  EXPECT_NE(resolved.error.find("nonexistent.invalid"), std::string::npos) << resolved.error;
}

TEST(NetAddress, EmptyAddressHasNoFamilyOrPort) {
  NetAddress none;
  EXPECT_EQ(none.GetFamily(), NetAddress::Family::None);
  EXPECT_EQ(none.Port(), 0);
  EXPECT_EQ(none.ToString(), "(no address)");
}
