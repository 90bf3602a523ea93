/*
 * Reads a notice from a message: the three English texts, the same three in Vietnamese, then type
 * and time. With six strings in a row, a changed order would compile but mix up the languages.
 */
#include "Network/Model/GameModel/QNAnnoucement.h"

namespace tovin {

Ref<QNAnnoucement> QNAnnoucement::parseAnnoucement(Message& message) {
    auto notice = makeRef<QNAnnoucement>();
    notice->url_ = message.readStringUTF();
    notice->content_ = message.readStringUTF();
    notice->imgUrl_ = message.readStringUTF();
    notice->urlVi_ = message.readStringUTF();
    notice->contentVi_ = message.readStringUTF();
    notice->imgUrlVi_ = message.readStringUTF();
    notice->type_ = message.readInt();
    notice->time_ = message.readLong();
    return notice;
}

}  // namespace tovin
