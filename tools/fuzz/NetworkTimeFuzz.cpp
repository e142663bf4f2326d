// The network-time answer on any bytes: a time and a date on the clock face, or
// no answer at all. The exchange itself is left out: only what the server sends.
#include <cstddef>
#include <cstdint>
#include <span>

#include "services/OnlineTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto ms = OnlineTime::ReadAnswer(std::span<const std::uint8_t>(data, size));
  if (!ms) return 0;
  NetworkDate d = OnlineTime::ToLocalDate(*ms);
  bool sane = d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31 && d.hour >= 0 && d.hour < 24 &&
              d.minute >= 0 && d.minute < 60 && d.second >= 0 && d.second <= 60 && d.millisecond >= 0 &&
              d.millisecond < 1000;
  if (!sane) __builtin_trap();
  return 0;
}
