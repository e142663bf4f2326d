#pragma once

// SIGTERM and SIGINT for runs without a window, where no events are read: the
// run finishes the frame it is in, writes its report and ends normally, so a
// time-out that stops a headless run still gets the report.
class StopSignals {
 public:
  static void Install();
  static bool Requested();
  static void Clear();  // tests
};
