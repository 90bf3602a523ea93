// Avatars for rows and popups, fetched without making the screen wait: the cached picture shows at once, and the
// version file decides, when it arrives, whether the picture is fetched again.
#pragma once

#include <functional>
#include <string>

#include "Engine/Base/Ref.h"

namespace tovin {

// `show` gets the cached file's path whenever it is worth showing. The owner is kept alive until the answers are in.
void fetchAvatarQuietly(RefCounted& owner, int avatar, const std::function<void(const std::string& path)>& show);

}  // namespace tovin
