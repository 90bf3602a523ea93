// The readers of the farm's replies, in one table for each subject, and the steps that they share.
#pragma once

#include <span>

#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Model/ValueBoxes.h"
#include "Support/QNLog.h"

namespace tovin::farm_reply {

using Result = Ref<QNBaseModel>;
using Reader = Result (*)(Message&);

struct Reply {
    FarmMessageCode code;
    Reader read;
};

using Table = std::span<const Reply>;

Table profileReplies();
Table catalogueReplies();
Table itemReplies();
Table horseReplies();
Table battleReplies();
Table productionReplies();

inline QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

inline int me() {
    return QNFarmManager::myUserId();
}

// Reads fields of these types into the end of a result.
template <class... Fields>
void readInto(ResultList& result, Message& message) {
    const auto read = [&]<class Field>() {
        if constexpr (std::is_same_v<Field, bool>) {
            result.add(message.readBool());
        } else if constexpr (std::is_same_v<Field, int>) {
            result.add(message.readInt());
        } else if constexpr (std::is_same_v<Field, std::int64_t>) {
            result.add(message.readLong());
        } else {
            result.add(message.readStringUTF());
        }
    };
    (read.template operator()<Fields>(), ...);
}

// Starts a result with the fields that a reply only passes on.
template <class... Fields>
Ref<ResultList> readFields(Message& message) {
    auto result = makeRef<ResultList>();
    readInto<Fields...>(*result, message);
    return result;
}

// Reads the flag that says whether the server did as asked, and passes it on too.
inline bool readSuccess(ResultList& result, Message& message) {
    const bool success = message.readBool();
    result.add(success);
    return success;
}

// Reads the experience that an action earned.
inline void readExp(ResultList& result, Message& message) {
    const int exp = message.readInt();
    QNLog::writeLog("done action with exp %d", exp);
    result.add(exp);
}

// Reads one model, and has the manager keep a copy unless it is cut off.
template <class T, class Store>
Ref<T> readAndKeep(Message& message, Store store) {
    auto model = T::parseMessage(message);
    if (!message.isCutOff()) (farm().*store)(copyOf(model));
    return model;
}

// Has the manager keep a copy of each model; the result lists them.
template <class T, class Store>
Ref<ResultList> keepAll(const List<T>& models, Store store) {
    for (const auto& model : models) (farm().*store)(copyOf(model));
    return makeRef<ResultList>(models);
}

template <class T, class Store>
Ref<ResultList> readAndKeepAll(Message& message, Store store) {
    return keepAll(readList(message, T::parseMessage), store);
}

// Reads blocks that each complete one cached model, and lists those models. `find` reads a block's key, and the log
// has their number under `countName`. A model is listed once however often it is named, since every screen gets a
// deep copy of the list.
template <class T, class Find>
Result readSecondParts(Message& message, const char* countName, Find find, void (T::*readPart)(Message&)) {
    List<T> completed;
    int blocks = 0;
    readBlocks(message, [&] {
        ++blocks;
        const Ref<T> cached = find();
        T scratch;
        ((cached ? *cached : scratch).*readPart)(message);
        if (cached && std::ranges::find(completed, cached) == completed.end()) completed.push_back(cached);
    });
    QNLog::writeLog("%s %d", countName, blocks);
    return makeRef<ResultList>(completed);
}

}  // namespace tovin::farm_reply
