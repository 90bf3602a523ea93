// Pictures that come from the web server by way of the file cache.
#pragma once

#include <functional>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Services/HttpClient.h"

namespace tovin {

inline constexpr const char* kDefaultAvatar = "UI/avatar_default.png";

// Lower avatar numbers stand for the default picture.
constexpr bool hasOwnAvatar(int avatar) {
    return avatar > 100;
}

std::string avatarURL(int avatar);
std::string avatarVersionURL(int avatar);

// Stores a successful response in the cache; logs a failed one.
bool cacheResponse(const HttpResponse& response);

// Calls `show` with the picture's file: at once when the cached copy is current, else when it has arrived.
// The owner is kept alive until then.
void fetchAvatar(RefCounted& owner, int avatar, const std::function<void(const std::string& path)>& show);

// A sprite of the file as it is now, fitted to an avatar's size whatever was uploaded. Null when it cannot be loaded.
Ref<Sprite> loadAvatarSprite(const std::string& path);

}  // namespace tovin
