// The texts are the ones the game has always logged, misspelling included.
#include "game/services/EmptyController.h"

#include "engine/logging/Log.h"

namespace gravetap::services {

// Answers every call of the social interface with a log line, so callers need no branch for a
// build without a network. It keeps no state, so the calls may come in any order.
void EmptyController::Init() {
    engine::Log::Info("Empty controller Init");
}

// Stays false even after Login, so a caller that checks it first treats the player as logged out.
bool EmptyController::IsLogged() const {
    engine::Log::Info("Empty controller IsLogged");
    return false;
}

void EmptyController::Login() {
    engine::Log::Info("Empty controller Login");
}
void EmptyController::InviteFriend() {
    engine::Log::Info("Empty controller IviteFriends");
}
void EmptyController::SendLike(int /*index*/) {
    engine::Log::Info("Empty controller SendLike");
}
void EmptyController::SendGift(const std::vector<std::string>& /*ids*/) {
    engine::Log::Info("Empty controller SendGift");
}
void EmptyController::OpenGift(const std::vector<GiftInfo>& /*gifts*/) {
    engine::Log::Info("Empty controller OpenGift");
}
void EmptyController::Logout() {
    engine::Log::Info("Empty controller Logout");
}

}  // namespace gravetap::services
