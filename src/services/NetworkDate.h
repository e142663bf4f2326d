#pragma once

// A date and time on the device's clock face (local time zone), as the daily
// reward compares it: the network time server's answer, or 1 January 1900
// while there is none.
struct NetworkDate {
  int year = 1900;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  bool operator==(const NetworkDate&) const = default;
};
