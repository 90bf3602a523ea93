// One entry of the event list or of the message list.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// A value holder that parseEvent fills directly and other code can fill through the setters.
// Neither way checks the values, and ids, type and times are 0 until given.
class QNGameEvent : public Model<QNGameEvent> {
public:
    static Ref<QNGameEvent> parseEvent(Message& message);

    int getEventId() const { return eventId_; }
    void setEventId(int eventId) { eventId_ = eventId; }
    int getGameID() const { return gameId_; }
    void setGameID(int gameId) { gameId_ = gameId; }
    int getEventType() const { return eventType_; }
    void setEventType(int eventType) { eventType_ = eventType; }
    const std::string& getDescriptionEn() const { return descriptionEn_; }
    void setDescriptionEn(std::string descriptionEn) { descriptionEn_ = std::move(descriptionEn); }
    const std::string& getDescriptionVi() const { return descriptionVi_; }
    void setDescriptionVi(std::string descriptionVi) { descriptionVi_ = std::move(descriptionVi); }
    std::int64_t getBegin() const { return begin_; }
    // Begin and end are stored independently, so moving an event means setting both; no duration
    // is kept that would need updating.
    void setBegin(std::int64_t begin) { begin_ = begin; }
    std::int64_t getEnd() const { return end_; }
    void setEnd(std::int64_t end) { end_ = end; }

private:
    int eventId_ = 0;
    int gameId_ = 0;
    int eventType_ = 0;
    std::string descriptionEn_;
    std::string descriptionVi_;
    // 64 bits wide to match readLong; narrowing it to int would cut off large times.
    std::int64_t begin_ = 0;
    std::int64_t end_ = 0;
};

}  // namespace tovin
