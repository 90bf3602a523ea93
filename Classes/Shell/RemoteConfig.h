// The plain-text configuration files on the resource server, and what they mean for the settings.
#pragma once

#include <optional>
#include <string>

#include "Engine/Services/HttpClient.h"

namespace tovin::remote_config {

// The server switches features by naming the client versions that have them.
inline constexpr int kClientVersion = 71;

// Where a file lies, and the tag of its request.
struct File {
    const char* path;
    const char* tag;
};

inline constexpr File kUpdate{"/resource/tovin/updatenew", "update"};
inline constexpr File kMaps{"/resource/tovin/newconfig", "map"};
inline constexpr File kGameCards{"/resource/tovin/gamecard_flag.txt", "gamecard"};
inline constexpr File kReload{"/resource/tovin/reload.txt", "reload"};

// Logs the outcome, and returns whether there is a body to read.
bool arrived(const HttpResponse& response);
// What is no number reads as 0.
int toInt(const std::string& field);

struct UpdateOffer {
    bool forced = false;
    std::string text;
    std::string url;
};

// None unless the server has a newer client.
std::optional<UpdateOffer> readUpdateOffer(const std::string& body);
// Stores the switch of the lucky spin. Returns whether the file has one and it is on.
bool applyPrizeSwitch(const std::string& body);

// The maps, the music and the event picture; missing files are queued for download. False for a file too short.
bool applyMaps(const std::string& body);
void applyBoardLimits(const std::string& body);
void applyGameCards(const std::string& body);
// Stores the stamp. Returns whether it has changed and asks this version of the client to start over.
bool applyReloadStamp(const std::string& body);
void applyLocation(const std::string& body);

}  // namespace tovin::remote_config
