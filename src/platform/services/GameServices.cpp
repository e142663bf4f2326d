/*
 * Holds the current provider in a function-local static, built on first use, and forwards the
 * frame's delivery of answers to it.
 */
#include "platform/services/GameServices.h"

#include "platform/services/LocalGameServices.h"

namespace {
std::unique_ptr<GameServicesClient>& ClientSlot() {
  static std::unique_ptr<GameServicesClient> client = std::make_unique<LocalGameServices>();
  return client;
}
}  // namespace

GameServicesClient& GameServices::Client() { return *ClientSlot(); }

void GameServices::SetClient(std::unique_ptr<GameServicesClient> client) {
  // The previous client is destroyed here, so references taken from Client() before are no longer
  // valid.
  ClientSlot() = client ? std::move(client) : std::make_unique<LocalGameServices>();
}

void GameServices::DeliverAnswers() { ClientSlot()->DeliverAnswers(); }
