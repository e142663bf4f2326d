#pragma once

#include <memory>

#include "platform/services/GameServicesClient.h"

// The provider this build talks to: the local one unless a port or a test
// sets another. The engine hands over its answers once a frame.
class GameServices {
 public:
  static GameServicesClient& Client();
  // Null: the local provider afresh.
  static void SetClient(std::unique_ptr<GameServicesClient> client);
  static void DeliverAnswers();
};
