// The key-value store that keeps the player's choices between runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tovin {

class UserDefault {
public:
    // Until this is called the store lives in memory only. A damaged file is set aside.
    static void open(const std::filesystem::path& file);

    static bool getBool(const std::string& key, bool fallback = false);
    static int getInt(const std::string& key, int fallback = 0);
    static std::string getString(const std::string& key, const std::string& fallback = "");

    // A change is on the disk when the call returns.
    static void setBool(const std::string& key, bool value);
    static void setInt(const std::string& key, int value);
    static void setString(const std::string& key, const std::string& value);
    static void remove(const std::string& key);
};

}  // namespace tovin
