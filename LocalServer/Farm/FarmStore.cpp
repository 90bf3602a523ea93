/*
 * Turns a farm into a JSON document and back, and writes to the database only those farms whose
 * document has changed. One list of fields per record serves both directions: Writer and Reader
 * are called with the same names, one storing the value and the other filling it in. Reading is
 * strict, and a farm that parses must still pass checkSound before it is used. FarmStore keeps the
 * last stored text of each farm in memory, and save compares new text with it.
 */
#include "LocalServer/Farm/FarmStore.h"

#include <fmt/format.h>
#include <json/json.h>

#include <concepts>
#include <cstring>
#include <limits>
#include <memory>
#include <set>

#include "Engine/Base/Log.h"

namespace tovin::server::farm {
namespace {

// readDocument takes exactly this number. Raising it without teaching the reader the older form
// would set every stored farm aside.
constexpr int kVersion = 1;

// Writer passes a const record and Reader a mutable one. Dropping the const lets one overload of
// fields take both, while Plain still keeps the overloads for different records apart.
template <class Record, class Plain>
concept Either = std::same_as<std::remove_const_t<Record>, Plain>;

// Each record's fields, named once for writing and for reading. A field that a document lacks keeps its default, so
// that a document written before the field existed still reads.
//
// A field added to one of these records must be added to its list here as well, or it is lost at each restart; the
// sizes stop the build until it is.
static_assert(sizeof(Item) == 48 && sizeof(Plot) == 40 && sizeof(Foal) == 136 && sizeof(Quest) == 32 &&
                  sizeof(Task) == 48 && sizeof(Farm) == 344,
              "a farm record has a new field: add it to its list in FarmStore.cpp");

// The quoted names are the keys in stored documents. If one is renamed, the old key is no longer
// looked up and the field silently falls back to its default.
template <class Io, Either<Item> Record>
void fields(Io& io, Record& item) {
    io("id", item.id);
    io("type", item.type);
    io("metaId", item.metaId);
    io("cell", item.cell);
    io("upgradeStart", item.upgradeStart);
    io("slotExpand", item.slotExpand);
    io("shieldMetaId", item.shieldMetaId);
    io("shieldUntil", item.shieldUntil);
}

template <class Io, Either<Plot> Record>
void fields(Io& io, Record& plot) {
    io("id", plot.id);
    io("landId", plot.landId);
    io("seedMetaId", plot.seedMetaId);
    io("seedTime", plot.seedTime);
    io("harvest", plot.harvest);
    io("helperId", plot.helperId);
}

template <class Io, Either<Foal> Record>
void fields(Io& io, Record& foal) {
    io("id", foal.id);
    io("barnId", foal.barnId);
    io("metaId", foal.metaId);
    io("exp", foal.exp);
    io("lastEat", foal.lastEat);
    io("digestedAt", foal.digestedAt);
    io("cropMetaId", foal.cropMetaId);
    io("lastTrain", foal.lastTrain);
    io("trainedAt", foal.trainedAt);
    io("toolMetaId", foal.toolMetaId);
    io("lastSleep", foal.lastSleep);
    io("awakeAt", foal.awakeAt);
    io("bornTime", foal.bornTime);
    io("grownTime", foal.grownTime);
    io("helpers", foal.helpers);
}

template <class Io, Either<Quest> Record>
void fields(Io& io, Record& quest) {
    io("id", quest.id);
    io("metaId", quest.metaId);
    io("progress", quest.progress);
    io("doneTime", quest.doneTime);
    io("checkedTime", quest.checkedTime);
}

template <class Io, Either<Task> Record>
void fields(Io& io, Record& task) {
    io("id", task.id);
    io("workshopId", task.workshopId);
    io("recipeId", task.recipeId);
    io("start", task.start);
    io("end", task.end);
    io("announced", task.announced);
}

// The owner's id is the row's; a player's own farm is always online.
template <class Io, Either<Farm> Record>
void fields(Io& io, Record& farm) {
    io("exp", farm.exp);
    io("layout", farm.layout);
    io("lock", farm.lock);
    // The key is shorter than the member's name, and it is the key that stored documents depend
    // on.
    io("lands", farm.landsUnlocked);
    io("items", farm.items);
    io("plots", farm.plots);
    io("foals", farm.foals);
    io("seeds", farm.seeds);
    io("crops", farm.crops);
    io("tools", farm.tools);
    io("quests", farm.quests);
    io("tasks", farm.tasks);
}

// The type of a field picks the overload, so a record can only hold types that have one both here
// and in Reader.
class Writer {
public:
    explicit Writer(Json::Value& out) : out_(out) {}

    void operator()(const char* name, bool value) { out_[name] = value; }
    // The type is spelled out so that the value is surely stored as a 64-bit integer, whatever
    // std::int64_t is on the platform.
    void operator()(const char* name, std::int64_t value) { out_[name] = Json::Int64{value}; }
    void operator()(const char* name, int value) { out_[name] = value; }
    void operator()(const char* name, const std::string& text) { out_[name] = text; }
    void operator()(const char* name, const std::vector<int>& numbers) {
        // The empty array is assigned first so that an empty list is written as [] and not as
        // null, which findList would refuse.
        auto& list = out_[name] = Json::Value(Json::arrayValue);
        for (const int number : numbers) list.append(number);
    }
    // Pairs of meta id and count.
    void operator()(const char* name, const Stock& stock) {
        // Three of item 101 and seven of item 102 become [[101,3],[102,7]].
        auto& list = out_[name] = Json::Value(Json::arrayValue);
        for (const auto& [metaId, count] : stock) {
            Json::Value pair(Json::arrayValue);
            pair.append(metaId);
            pair.append(count);
            list.append(std::move(pair));
        }
    }
    // Each record gets its own object and its own Writer, and fields calls back into these
    // overloads for what lies inside. The object must be complete before it is moved into the
    // list.
    template <class Record>
    void operator()(const char* name, const std::vector<Record>& records) {
        auto& list = out_[name] = Json::Value(Json::arrayValue);
        for (const Record& record : records) {
            Json::Value object(Json::objectValue);
            Writer writer(object);
            fields(writer, record);
            list.append(std::move(object));
        }
    }

private:
    Json::Value& out_;
};

// Throws DamagedFarm, naming the field, at the first value that is not what the farm holds there.
class Reader {
public:
    // The path in where_ is empty for the document itself and only serves the error messages. The
    // object test comes first because the lookups by name need an object. The JSON value is held
    // by reference and has to outlive the reader.
    Reader(const Json::Value& in, std::string where) : in_(in), where_(std::move(where)) {
        if (!in_.isObject()) fail(where_, "is not an object");
    }

    void operator()(const char* name, bool& value) {
        if (const auto* field = find(name)) {
            // Numbers are not taken for truth values: a stored 0 or 1 is refused here.
            if (!field->isBool()) fail(path(name), "is not true or false");
            value = field->asBool();
        }
    }
    // Serves int and 64-bit fields alike; a bool goes to the overload above, which fits it
    // exactly.
    template <std::integral Number>
    void operator()(const char* name, Number& value) {
        if (const auto* field = find(name)) value = number<Number>(*field, path(name));
    }
    void operator()(const char* name, std::string& text) {
        if (const auto* field = find(name)) {
            if (!field->isString()) fail(path(name), "is not a text");
            text = field->asString();
        }
    }
    void operator()(const char* name, std::vector<int>& numbers) {
        const auto* list = findList(name);
        if (!list) return;
        // A list that is present replaces the default entirely, even when it is empty; only a
        // missing one leaves the default in place.
        numbers.clear();
        for (const auto& each : *list) numbers.push_back(number<int>(each, path(name)));
    }
    void operator()(const char* name, Stock& stock) {
        const auto* list = findList(name);
        if (!list) return;
        stock.clear();
        for (const auto& pair : *list) {
            if (!pair.isArray() || pair.size() != 2) fail(path(name), "holds something other than pairs");
            const int metaId = number<int>(pair[0], path(name));
            // With [[101,3],[101,4]] the second emplace finds the id taken, and the document is
            // refused rather than one count being chosen over the other.
            if (!stock.emplace(metaId, number<int>(pair[1], path(name))).second) fail(path(name), "repeats a meta id");
        }
    }
    template <class Record>
    void operator()(const char* name, std::vector<Record>& records) {
        const auto* list = findList(name);
        if (!list) return;
        records.clear();
        for (Json::ArrayIndex at = 0; at < list->size(); ++at) {
            // The index goes into the path, so a bad cell in the third item is reported as
            // items[2].cell.
            Reader reader((*list)[at], fmt::format("{}[{}]", path(name), at));
            fields(reader, records.emplace_back());
        }
    }

private:
    [[noreturn]] static void fail(const std::string& where, std::string_view what) {
        throw DamagedFarm(fmt::format("{} {}", where, what));
    }

    template <class Number>
    static Number number(const Json::Value& value, const std::string& where) {
        // For an int field, 2.5 fails here and 3000000000 fails at the range test below, so the
        // cast at the end cannot change the value.
        if (!value.isInt64()) fail(where, "is not a whole number");
        const auto number = value.asInt64();
        if (number < std::numeric_limits<Number>::min() || number > std::numeric_limits<Number>::max()) {
            fail(where, "is out of range");
        }
        return static_cast<Number>(number);
    }

    std::string path(const char* name) const { return where_.empty() ? name : fmt::format("{}.{}", where_, name); }
    const Json::Value* find(const char* name) const { return in_.find(name, name + std::strlen(name)); }
    // Null means that the key is absent, which is allowed; a value of another kind is damage.
    const Json::Value* findList(const char* name) const {
        const auto* list = find(name);
        if (list && !list->isArray()) fail(path(name), "is not a list");
        return list;
    }

    const Json::Value& in_;
    std::string where_;
};

// What the rules take for granted of a farm: ids that no two of its things share, counts and experience that are
// not negative, cells on the grid and lands among the lockable ones.
void checkSound(const Farm& farm) {
    const auto fail = [](std::string_view what) { throw DamagedFarm(std::string(what)); };
    // One set serves items, plots, foals, quests and tasks together, so a plot may not share its
    // id with an item either.
    std::set<std::int64_t> ids;
    const auto claim = [&](std::int64_t id) {
        if (id <= 0 || !ids.insert(id).second) fail(fmt::format("the id {} is not positive, or not alone", id));
    };
    for (const auto& item : farm.items) {
        claim(item.id);
        // With cells counted from 0, the last one allowed is kSide * kSide - 1; -1 is accepted
        // besides them.
        if (item.cell < -1 || item.cell >= kSide * kSide) fail(fmt::format("item {} lies off the grid", item.id));
    }
    for (const auto& plot : farm.plots) claim(plot.id);
    for (const auto& foal : farm.foals) claim(foal.id);
    for (const auto& quest : farm.quests) claim(quest.id);
    for (const auto& task : farm.tasks) claim(task.id);
    for (const Stock* stock : {&farm.seeds, &farm.crops, &farm.tools}) {
        for (const auto& [metaId, count] : *stock) {
            // A count of 0 passes; only negative ones are damage.
            if (count < 0) fail(fmt::format("the count of {} is negative", metaId));
        }
    }
    if (farm.exp < 0) fail("the experience is negative");
    if (farm.lock != 0 && farm.lock != 1) fail("the lock is neither 0 nor 1");
    std::set<int> lands;
    for (const int land : farm.landsUnlocked) {
        if (land < kFirstLand || land > kLastLand || !lands.insert(land).second) {
            fail(fmt::format("the land {} is not one to buy, or not alone", land));
        }
    }
}

}  // namespace

// The text is also what save compares, so a change in formatting makes every loaded farm differ
// once and be written anew. An empty indentation puts the document on one line.
std::string writeDocument(const Farm& farm) {
    Json::Value document(Json::objectValue);
    document["version"] = kVersion;
    Writer writer(document);
    fields(writer, farm);
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, document);
}

Farm readDocument(std::string_view text, int userId) {
    Json::CharReaderBuilder builder;
    // Strict mode refuses what plain JSON does not allow, such as comments, and repeated keys as
    // well.
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> parser(builder.newCharReader());
    Json::Value document;
    std::string error;
    bool parsed = false;
    try {
        parsed = parser->parse(text.data(), text.data() + text.size(), &document, &error);
    } catch (const Json::Exception& exception) {
        // The parser can throw instead of returning false, for example on nesting that is too
        // deep. Both ways end in the same DamagedFarm, the one exception that load catches.
        error = exception.what();
    }
    if (!parsed) throw DamagedFarm(fmt::format("not JSON: {}", error));
    Farm farm;
    farm.userId = userId;
    Reader reader(document, "");
    // A document without a version leaves this at 0 and is refused.
    int version = 0;
    reader("version", version);
    if (version != kVersion) throw DamagedFarm(fmt::format("version {} is not {}", version, kVersion));
    fields(reader, farm);
    checkSound(farm);
    return farm;
}

std::optional<Farm> FarmStore::load(int userId, std::int64_t now) {
    // Creating the entry is what marks the farm as kept, since save passes over players without
    // one. An empty text differs from any document, so a newcomer's farm is written at the next
    // save.
    auto& stored = stored_[userId];
    stored = rows_.documentOf(userId).value_or("");
    if (stored.empty()) return std::nullopt;
    try {
        return readDocument(stored, userId);
    } catch (const DamagedFarm& damage) {
        Log::write("server: the farm of player {} cannot be read ({}); it is set aside and a new one begins", userId,
                   damage.what());
        rows_.setAside(userId, damage.what(), now);
        // The damaged text must not stay as the known one; emptied, it makes the new farm count as
        // changed.
        stored.clear();
        return std::nullopt;
    }
}

void FarmStore::save(const std::vector<const Farm*>& farms, std::int64_t lastId) {
    std::vector<std::pair<int, std::string>> changed;
    for (const Farm* farm : farms) {
        const auto stored = stored_.find(farm->userId);
        if (stored == stored_.end()) continue;
        if (auto document = writeDocument(*farm); document != stored->second) {
            changed.emplace_back(farm->userId, std::move(document));
        }
    }
    // With no farm changed there is no transaction, and the last id is not written either.
    if (changed.empty()) return;
    database_.atomically([&] {
        for (const auto& [userId, document] : changed) rows_.write(userId, document);
        // The stored id only ever grows. It is written in the same transaction as the farms, so no
        // farm can be stored with an id above it.
        if (lastId > rows_.lastId()) rows_.setLastId(lastId);
    });
    // Done only after the transaction has returned: if it throws, the old texts remain and the
    // next save finds the same farms changed again.
    for (auto& [userId, document] : changed) stored_[userId] = std::move(document);
}

}  // namespace tovin::server::farm
