#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/core/Component.h"
#include "services/NetworkDate.h"

// The date of the daily reward comes from a time server, not from the phone's
// own clock. One request goes out when the component is created; the exchange
// runs on a worker thread so no frame waits for the network, and the answer
// is taken over on the main thread in Update. Until then `date` stays at
// 1 January 1900, and so it stays when no sound answer arrives.
class OnlineTime : public Component {
 public:
  static constexpr std::size_t packetSize = 48;  // bytes, each way
  using Packet = std::array<std::uint8_t, packetSize>;

  struct Server {
    std::string host;
    std::uint16_t port = 123;
    int timeoutMs = 3000;  // how long to wait for the answer
  };

  static OnlineTime* Instance;  // the component, from its creation
  NetworkDate date;             // local time; 1 January 1900 until an answer

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // True from the creation until the answer is taken over or the exchange has
  // failed or timed out. `date` is final once this is false.
  bool IsWaiting() const { return waiting_; }
  // Ends the waiting with a date of the caller's choice (tests of the shop).
  void SetDateForTests(const NetworkDate& d);

  // The exchange itself; blocks for at most the time-out plus the name lookup.
  // Empty when the server cannot be reached, does not answer in time or answers
  // with something that is not a usable time.
  static std::optional<NetworkDate> GetNetworkTime(const Server& server);
  // The server named by content/settings.json.
  static std::optional<NetworkDate> GetNetworkTime();

  // The client request: mode 3 (client), version 3, everything else zero.
  static Packet Request();
  // Milliseconds since 1 January 1900 00:00 UTC from the answer's transmit time;
  // empty for a short answer, one that is not a server's reply, or no time at all.
  static std::optional<std::uint64_t> ReadAnswer(std::span<const std::uint8_t> answer);
  // Milliseconds since 1 January 1900 UTC on the device's clock face.
  static NetworkDate ToLocalDate(std::uint64_t millisecondsSince1900);

  static Server ServerFromSettings();
  // The server asked instead of the settings' one; empty: the settings again (tests).
  static void UseServer(std::optional<Server> server);

 private:
  struct Exchange;
  void TakeAnswer(const NetworkDate& answer);

  std::shared_ptr<Exchange> exchange_;  // shared with the worker, which may outlive us
  bool waiting_ = false;
};
