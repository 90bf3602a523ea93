// What the loading and the login screens share: the ways to log in, and what is asked for afterwards.
#pragma once

#include <optional>

#include "Network/QNSceneCallback.h"

namespace tovin {

// How the player logged in last, which the next launch repeats by itself.
enum class LoginKind { None = 0, OwnAccount = 1, Facebook = 2, Google = 3, Guest = 4 };

LoginKind storedLoginKind();
void storeLoginKind(LoginKind kind);

// The device's serial, or else the last one seen; "" when there has never been one.
std::string guestDeviceId();

// The user id in the answer to any kind of login, 0 or less for a refusal; none for other events.
std::optional<int> readLoginReply(const SceneEvent& event);

// The start-up requests, in the groups in which the two screens send them.
namespace start_up {

void chooseRace();
void askForProfile(int userId);
void askForPossessions();
void askForChatHistory();
void askForSideGamesAndFriends();
void askForLuckyBall();
void askForPrizesFarmAndStore(int userId);
void askForStore();

}  // namespace start_up

// Shows the main menu, with the event picture if there is one.
void enterLobby();

}  // namespace tovin
