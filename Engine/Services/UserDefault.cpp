/*
 * Keeps settings as one JSON object in memory and writes the whole object to its file on each
 * change. The static UserDefault methods forward to a single Store, whose mutex covers the values
 * and the path, so a read never sees half a change. open() replaces what is in memory with the
 * file's content, so it belongs before the first set.
 */
#include "Engine/Services/UserDefault.h"

#include <json/json.h>

#include <mutex>
#include <sstream>

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Services/Files.h"

namespace tovin {
namespace {

namespace fs = std::filesystem;

std::optional<Json::Value> readObject(const fs::path& file) {
    // A file that can't be read becomes empty text, which isn't an object and so ends as nullopt.
    std::istringstream text(Files::read(file).value_or(""));
    Json::CharReaderBuilder reader;
    Json::CharReaderBuilder::strictMode(&reader.settings_);
    Json::Value root;
    try {
        if (Json::parseFromStream(reader, text, &root, nullptr) && root.isObject()) return root;
    } catch (const Json::Exception&) {
        // Nested too deeply, which is as damaged as any other nonsense.
    }
    return std::nullopt;
}

class Store {
public:
    void open(const fs::path& file) {
        const std::scoped_lock lock(mutex_);
        // Made absolute so that a later change of the working directory doesn't move the file.
        file_ = fs::absolute(file);
        values_ = Json::objectValue;
        std::error_code ignored;
        // symlink_status doesn't follow links, so a dangling link counts as present and is set
        // aside. If nothing is there, the first change creates the file.
        if (!fs::exists(fs::symlink_status(file_, ignored))) return;
        // A folder in its place would keep every change from being saved.
        if (auto values = fs::is_regular_file(file_, ignored) ? readObject(file_) : std::nullopt) {
            values_ = std::move(*values);
        } else {
            setAside();
        }
    }

    Json::Value get(const std::string& key) {
        const std::scoped_lock lock(mutex_);
        return values_.get(key, {});
    }

    // Null removes the key.
    void set(const std::string& key, const Json::Value& value) {
        const std::scoped_lock lock(mutex_);
        // An equal value costs no write. A missing key reads as null, so removing it ends here
        // too.
        if (values_.get(key, {}) == value) return;
        if (value.isNull()) {
            values_.removeMember(key);
        } else {
            values_[key] = value;
        }
        if (!file_.empty()) save();
    }

private:
    // Like save(), this expects the caller to hold the mutex, which can't be locked twice by one
    // thread.
    void setAside() const {
        if (const auto aside = Files::setAside(file_)) {
            Log::write("the stored settings are damaged; they were moved to {}", aside->string());
        }
    }

    void save() const {
        Json::StreamWriterBuilder writer;
        // Bytes pass through untouched, so text that is not valid UTF-8 comes back as it was.
        writer["emitUTF8"] = true;
        // Repeated on each save, since the folder may not exist yet.
        Files::createFolders(file_.parent_path());
        if (!Files::write(file_, Json::writeString(writer, values_))) Log::write("cannot write {}", file_.string());
    }

    std::mutex mutex_;
    fs::path file_;
    Json::Value values_{Json::objectValue};
};

Store& store() {
    return *immortal<Store>();
}

template <class T>
T valueOr(const std::string& key, const T& fallback) {
    // A copy, so the type test and the conversion see the same value even if another thread sets
    // the key in between. A missing key or another type gives the fallback: a stored 1 read by
    // getBool() doesn't count as true.
    const Json::Value value = store().get(key);
    return value.is<T>() ? value.as<T>() : fallback;
}

}  // namespace

void UserDefault::open(const fs::path& file) {
    store().open(file);
}

bool UserDefault::getBool(const std::string& key, bool fallback) {
    return valueOr(key, fallback);
}

int UserDefault::getInt(const std::string& key, int fallback) {
    return valueOr(key, fallback);
}

std::string UserDefault::getString(const std::string& key, const std::string& fallback) {
    return valueOr(key, fallback);
}

void UserDefault::setBool(const std::string& key, bool value) {
    store().set(key, value);
}

void UserDefault::setInt(const std::string& key, int value) {
    store().set(key, value);
}

void UserDefault::setString(const std::string& key, const std::string& value) {
    store().set(key, value);
}

void UserDefault::remove(const std::string& key) {
    // The empty braces make a null value, which the store takes as removal.
    store().set(key, {});
}

}  // namespace tovin
