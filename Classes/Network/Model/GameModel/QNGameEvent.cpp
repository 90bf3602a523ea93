/*
 * Reads an event from a message: three ints, two texts, then two longs. The reads must keep this
 * order, as the begin comes before the end and nothing else tells them apart.
 */
#include "Network/Model/GameModel/QNGameEvent.h"

#include "Support/QNLog.h"

namespace tovin {

Ref<QNGameEvent> QNGameEvent::parseEvent(Message& message) {
    auto event = makeRef<QNGameEvent>();
    event->eventId_ = message.readInt();
    event->gameId_ = message.readInt();
    event->eventType_ = message.readInt();
    event->descriptionEn_ = message.readStringUTF();
    event->descriptionVi_ = message.readStringUTF();
    event->begin_ = message.readLong();
    event->end_ = message.readLong();
    QNLog::writeLog("get event %s\n", event->descriptionEn_.c_str());
    return event;
}

}  // namespace tovin
