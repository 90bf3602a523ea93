/*
 * Reads a reward notice from a message; the event type is not in it and stays 0.
 */
#include "Network/Model/GameModel/QNGiftEvent.h"

namespace tovin {

Ref<QNGiftEvent> QNGiftEvent::parseEvent(Message& message) {
    auto gift = makeRef<QNGiftEvent>();
    gift->metaType_ = message.readInt();
    gift->metaIdOrAmount_ = message.readInt();
    gift->url_ = message.readStringUTF();
    return gift;
}

}  // namespace tovin
