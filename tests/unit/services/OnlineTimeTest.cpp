#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>
#include <vector>

#include "../../scenes/SceneTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/net/UdpSocket.h"
#include "services/OnlineTime.h"

namespace {
// 1 January 2024 00:00 UTC counted from 1 January 1900: 124 years of 365 days
// plus the 30 leap days of 1904..2020 (1900 is no leap year), times 86400 s.
constexpr std::uint32_t kSeconds2024 = (124u * 365u + 30u) * 86400u;  // 3 913 056 000

enum class Reply { Correct, Short, Garbage, ZeroTime, Alarm, Silent };

std::vector<std::uint8_t> Answer(Reply reply) {
  std::vector<std::uint8_t> a(48, 0);
  a[0] = 0x1C;  // leap 0, version 3, mode 4 (server)
  a[1] = 2;     // stratum
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) a[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
  };
  put32(40, kSeconds2024);
  put32(44, 0x80000000u);  // half a second
  switch (reply) {
    case Reply::Short:
      a.resize(40);
      break;
    case Reply::Garbage:
      a.assign(48, 0xFF);
      break;
    case Reply::ZeroTime:
      put32(40, 0), put32(44, 0);
      break;
    case Reply::Alarm:
      a[0] = 0xDC;
      break;  // leap 3: the server's clock is not set
    default:
      break;
  }
  return a;
}

// A time server on 127.0.0.1 that answers the first request it gets in the way
// it is told to, and keeps what it was sent.
class LocalTimeServer {
 public:
  explicit LocalTimeServer(Reply reply) {
    socket_.Open(NetAddress::Family::IPv4);
    socket_.Bind(NetAddress::Resolve("127.0.0.1", 0).addresses.at(0));
    port_ = socket_.LocalAddress().Port();
    worker_ = std::thread([this, reply] { Serve(reply); });
  }
  ~LocalTimeServer() { worker_.join(); }

  OnlineTime::Server Address(int timeoutMs = 1000) const { return {"127.0.0.1", port_, timeoutMs}; }
  // What arrived; read after the client is done.
  const std::vector<std::uint8_t>& Request() const { return request_; }

 private:
  void Serve(Reply reply) {
    std::vector<std::uint8_t> buffer(512);
    UdpSocket::Received got = socket_.ReceiveFrom(buffer, 3000);
    if (got.status != UdpSocket::Status::Received) return;
    request_.assign(buffer.begin(), buffer.begin() + static_cast<long>(got.size));
    if (reply != Reply::Silent) socket_.SendTo(got.from, Answer(reply));
  }

  UdpSocket socket_;
  std::uint16_t port_ = 0;
  std::vector<std::uint8_t> request_;
  std::thread worker_;
};

// Runs a test in one time zone and puts the caller's back afterwards.
class TimeZone {
 public:
  explicit TimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~TimeZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

const NetworkDate kNoDate{};  // 1 January 1900
}  // namespace

TEST(OnlineTime, RequestIsOneClientPacketOfZeros) {
  OnlineTime::Packet request = OnlineTime::Request();
  ASSERT_EQ(request.size(), 48u);
  EXPECT_EQ(request[0], 27);  // 00 011 011: no leap warning, version 3, client
  for (std::size_t i = 1; i < request.size(); ++i) EXPECT_EQ(request[i], 0) << "byte " << i;
}

TEST(OnlineTime, ServerReceivesExactlyTheRequest) {
  LocalTimeServer server(Reply::Correct);
  OnlineTime::GetNetworkTime(server.Address());
  std::vector<std::uint8_t> expected(48, 0);
  expected[0] = 27;
  EXPECT_EQ(server.Request(), expected);
}

TEST(OnlineTime, ExampleAnswerIsHalfASecondInto2024InLocalTime) {
  const struct {
    const char* tz;
    NetworkDate date;
  } cases[] = {{"UTC0", {2024, 1, 1, 0, 0, 0, 500}},
               {"CET-1", {2024, 1, 1, 1, 0, 0, 500}},     // Berlin in winter
               {"EST5", {2023, 12, 31, 19, 0, 0, 500}}};  // New York: still the old year
  for (const auto& c : cases) {
    TimeZone zone(c.tz);
    LocalTimeServer server(Reply::Correct);
    EXPECT_EQ(OnlineTime::GetNetworkTime(server.Address()), c.date) << c.tz;
  }
}

TEST(OnlineTime, UnusableAnswersGiveNoDate) {
  const struct {
    Reply reply;
    const char* what;
  } cases[] = {{Reply::Short, "40 bytes"},
               {Reply::Garbage, "48 bytes of 0xFF"},
               {Reply::ZeroTime, "a zero transmit time"},
               {Reply::Alarm, "a server without a set clock"},
               {Reply::Silent, "no answer"}};
  for (const auto& c : cases) {
    LocalTimeServer server(c.reply);
    EXPECT_EQ(OnlineTime::GetNetworkTime(server.Address(200)), std::nullopt) << c.what;
  }
}

TEST(OnlineTime, AnswerOfPlainTextIsNoTime) {
  const std::string text = "this is not a time server, just some text....";
  std::vector<std::uint8_t> answer(text.begin(), text.end());
  answer.resize(48, '.');
  EXPECT_EQ(OnlineTime::ReadAnswer(answer), std::nullopt);
}

// The component inside a running engine, against the local server.
class OnlineTimeScene : public SceneTest {
 protected:
  OnlineTime& Create(const OnlineTime::Server& server) {
    OnlineTime::UseServer(server);
    Object& o = SceneManager::Instance().Active().CreateObject("OnlineTime");
    return *o.AddComponent<OnlineTime>();
  }

  // Runs frames until the component stops waiting (at most `limit` of wall time);
  // returns the longest frame.
  std::chrono::milliseconds RunUntilAnswered(OnlineTime& time, std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + limit;
    std::chrono::milliseconds longest{0};
    while (time.IsWaiting() && Clock::now() < end) {
      const auto start = Clock::now();
      Engine::Frame(kStep);
      longest =
          std::max(longest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start));
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return longest;
  }
  int frames = 0;
};

TEST_F(OnlineTimeScene, AnswerArrivesOnTheMainThreadWithItsLogLine) {
  TimeZone zone("UTC0");
  LocalTimeServer server(Reply::Correct);
  OnlineTime& time = Create(server.Address());
  EXPECT_EQ(OnlineTime::Instance, &time);
  EXPECT_TRUE(time.IsWaiting());
  EXPECT_EQ(time.date, kNoDate);
  RunUntilAnswered(time, std::chrono::milliseconds(2000));
  EXPECT_FALSE(time.IsWaiting());
  EXPECT_EQ(time.date, (NetworkDate{2024, 1, 1, 0, 0, 0, 500}));
  EXPECT_TRUE(Log::Contains("Netzwerk-Zeit-Test: 1/1/2024"));
}

TEST_F(OnlineTimeScene, NoAnswerKeepsTheFramesRunningAndTheDateAt1900) {
  LocalTimeServer server(Reply::Silent);
  OnlineTime& time = Create(server.Address(300));
  auto longest = RunUntilAnswered(time, std::chrono::milliseconds(3000));
  EXPECT_FALSE(time.IsWaiting());
  EXPECT_LT(longest.count(), 50) << "a frame waited for the network";
  EXPECT_GT(frames, 20) << "the frames stopped while the request was out";
  EXPECT_EQ(time.date, kNoDate);
  EXPECT_FALSE(Log::Contains("Netzwerk-Zeit-Test"));
}

TEST_F(OnlineTimeScene, BadAnswersLeaveTheDateAt1900WithoutALogLine) {
  for (Reply reply : {Reply::Short, Reply::Garbage, Reply::ZeroTime}) {
    Log::Clear();
    LocalTimeServer server(reply);
    OnlineTime& time = Create(server.Address(300));
    RunUntilAnswered(time, std::chrono::milliseconds(2000));
    EXPECT_FALSE(time.IsWaiting());
    EXPECT_EQ(time.date, kNoDate) << static_cast<int>(reply);
    EXPECT_FALSE(Log::Contains("Netzwerk-Zeit-Test")) << static_cast<int>(reply);
  }
}

TEST_F(OnlineTimeScene, LeavingTheSceneWhileWaitingIsSafe) {
  LocalTimeServer server(Reply::Silent);
  Create(server.Address(100));
  ASSERT_TRUE(SceneManager::Instance().LoadSceneNow("Demo"));
  EXPECT_EQ(OnlineTime::Instance, nullptr);
  // The worker finishes after its time-out with nobody left to tell; the server's
  // destructor waits for it to have been asked, so the exchange has ended before the next test.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  RunFrames(2);
}

TEST_F(OnlineTimeScene, SettingsNameTheServer) {
  OnlineTime::UseServer(std::nullopt);
  OnlineTime::Server s = OnlineTime::ServerFromSettings();
  EXPECT_FALSE(s.host.empty());
  EXPECT_EQ(s.port, 123);
  EXPECT_EQ(s.timeoutMs, 3000);
}
