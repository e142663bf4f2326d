/*
 * Asks a network time server for the date once per component and turns the answer into local time.
 * Awake reads the server setting and starts a detached worker, which runs the blocking
 * GetNetworkTime and stores its result in the shared Exchange. Update polls the done flag on the
 * main thread, takes the result over once and ends the waiting. A failed exchange yields an empty
 * answer, so date keeps its starting value.
 */
#include "services/OnlineTime.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <system_error>
#include <thread>

#include "platform/content/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/net/NetAddress.h"
#include "platform/net/UdpSocket.h"
#include "state/ContentSettings.h"

OnlineTime* OnlineTime::Instance = nullptr;

// What the worker hands over: written by it, then `done` is raised; the main
// thread reads the answer only after seeing `done`.
struct OnlineTime::Exchange {
  // The release store and the acquire load of this flag make the plain answer field visible to the
  // main thread without a lock.
  std::atomic<bool> done{false};
  std::optional<NetworkDate> answer;
};

namespace {
constexpr std::uint64_t kUnixEpochSince1900 = 2208988800;  // seconds from 1900-01-01 to 1970-01-01 UTC
constexpr std::uint8_t kModeServer = 4;
constexpr std::uint8_t kLeapAlarm = 3;  // the server's clock is not synchronised

std::optional<OnlineTime::Server>& ServerOverride() {
  static std::optional<OnlineTime::Server> server;
  return server;
}

// Needs at + 3 inside the span; bytes 0, 0, 1, 2 give 258.
std::uint32_t ReadBigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// The first IPv4 address of the name, or any address when it has none.
std::optional<NetAddress> TimeServerAddress(const OnlineTime::Server& server) {
  NetAddress::Resolved resolved = NetAddress::Resolve(server.host, server.port);
  if (!resolved.Ok()) return std::nullopt;
  for (const NetAddress& a : resolved.addresses)
    if (a.GetFamily() == NetAddress::Family::IPv4) return a;
  return resolved.addresses.front();
}

[[noreturn]] void BadTimeSetting(const std::string& key, const std::string& why) {
  throw ContentError((Paths::ContentDir() / ContentSettings::fileName).string() + ": setting \"" + key +
                     "\" " + why);
}

std::string DateForLog(const NetworkDate& d) {
  return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}
}  // namespace

OnlineTime::Packet OnlineTime::Request() {
  Packet request{};
  // The version sits three bits up: 3 * 8 + 3 = 27.
  request[0] = 27;  // leap indicator 0, version 3, mode 3 (client)
  return request;
}

std::optional<std::uint64_t> OnlineTime::ReadAnswer(std::span<const std::uint8_t> answer) {
  if (answer.size() < packetSize) return std::nullopt;
  // Mode is the low three bits and leap the top two: 28 is leap 0, version 3, mode 4.
  const std::uint8_t mode = answer[0] & 0x07, leap = answer[0] >> 6, stratum = answer[1];
  // Anything but a synchronised server's reply would give a made-up date.
  if (mode != kModeServer || leap == kLeapAlarm || stratum == 0 || stratum > 15) return std::nullopt;
  const std::uint64_t seconds = ReadBigEndian32(answer, 40), fraction = ReadBigEndian32(answer, 44);
  if (seconds == 0) return std::nullopt;
  // The fraction counts 1/2^32 seconds: 2147483648 is half a second, so 500 ms. The product needs
  // 64 bits.
  return seconds * 1000 + ((fraction * 1000) >> 32);
}

NetworkDate OnlineTime::ToLocalDate(std::uint64_t millisecondsSince1900) {
  // Signed, because times before 1970 become negative; 2208988800500 gives 0 seconds here and 500
  // ms below.
  const auto sinceUnix = static_cast<std::int64_t>(millisecondsSince1900 / 1000) -
                         static_cast<std::int64_t>(kUnixEpochSince1900);
  std::time_t t = static_cast<std::time_t>(sinceUnix);
  std::tm local{};
  // localtime_r fills the caller's struct, whereas localtime's shared one could be overwritten by
  // another thread while the worker reads it.
  localtime_r(&t, &local);
  return NetworkDate{local.tm_year + 1900,
                     local.tm_mon + 1,
                     local.tm_mday,
                     local.tm_hour,
                     local.tm_min,
                     local.tm_sec,
                     static_cast<int>(millisecondsSince1900 % 1000)};
}

std::optional<NetworkDate> OnlineTime::GetNetworkTime(const Server& server) {
  std::optional<NetAddress> address = TimeServerAddress(server);
  if (!address) return std::nullopt;
  UdpSocket socket;
  const Packet request = Request();
  if (!socket.Open(address->GetFamily()) || !socket.SendTo(*address, request)) return std::nullopt;
  std::array<std::uint8_t, packetSize + 20> buffer{};  // room for the optional key and digest
  // One deadline covers all rounds, so stray datagrams cannot stretch the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(server.timeoutMs);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // A passed deadline gives a negative rest, which is raised to 0.
    UdpSocket::Received got = socket.ReceiveFrom(buffer, static_cast<int>(std::max<long>(0, left.count())));
    if (got.status != UdpSocket::Status::Received) return std::nullopt;
    if (!(got.from == *address)) continue;  // a stray datagram is no answer
    std::optional<std::uint64_t> ms = ReadAnswer(std::span(buffer).first(got.size));
    // An unusable reply from the right address ends the attempt; there is no second request.
    if (!ms) return std::nullopt;
    return ToLocalDate(*ms);
  }
}

std::optional<NetworkDate> OnlineTime::GetNetworkTime() { return GetNetworkTime(ServerFromSettings()); }

OnlineTime::Server OnlineTime::ServerFromSettings() {
  if (ServerOverride()) return *ServerOverride();
  ContentSettings settings = ContentSettings::ReadDefault();
  Server server;
  server.host = settings.GetString("timeServerHost");
  // Kept as int until checked: 65536 would become port 0 if narrowed first.
  const int port = settings.GetInt("timeServerPort");
  if (port < 1 || port > 65535)
    BadTimeSetting("timeServerPort", "must be 1..65535, got " + std::to_string(port));
  server.port = static_cast<std::uint16_t>(port);
  server.timeoutMs = settings.GetInt("timeServerTimeoutMs");
  if (server.timeoutMs < 1)
    BadTimeSetting("timeServerTimeoutMs", "must be at least 1, got " + std::to_string(server.timeoutMs));
  return server;
}

void OnlineTime::UseServer(std::optional<Server> server) { ServerOverride() = std::move(server); }

void OnlineTime::Awake() {
  Instance = this;
  date = NetworkDate{};
  waiting_ = true;
  exchange_ = std::make_shared<Exchange>();
  // Read here and not in the worker: a bad setting throws, and an exception leaving a thread
  // function would end the program.
  Server server = ServerFromSettings();
  try {
    // Detached: a scene change must not wait for the network; the worker keeps
    // its own share of the exchange and drops it when done.
    std::thread([exchange = exchange_, server] {
      // Works on copies and a static function, without this, so the component may be destroyed
      // meanwhile. The answer must be complete before done is raised.
      exchange->answer = GetNetworkTime(server);
      exchange->done.store(true, std::memory_order_release);
    }).detach();
  } catch (const std::system_error&) {
    waiting_ = false;  // no thread, no network date: the shop compares with 1900
    exchange_.reset();
  }
}

void OnlineTime::Update() {
  if (!waiting_ || !exchange_ || !exchange_->done.load(std::memory_order_acquire)) return;
  // Cleared for an empty answer too, so the waiting ends either way.
  waiting_ = false;
  std::optional<NetworkDate> answer = exchange_->answer;
  exchange_.reset();
  if (answer) TakeAnswer(*answer);
}

void OnlineTime::TakeAnswer(const NetworkDate& answer) {
  date = answer;
  Log::Info("Netzwerk-Zeit-Test: " + DateForLog(date));
}

void OnlineTime::SetDateForTests(const NetworkDate& d) {
  // Dropping our share keeps a late answer of the worker from replacing d.
  exchange_.reset();
  waiting_ = false;
  date = d;
}

void OnlineTime::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
