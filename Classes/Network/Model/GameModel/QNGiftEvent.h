// A notice of a reward for the own player.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

class QNGiftEvent : public Model<QNGiftEvent> {
public:
    static Ref<QNGiftEvent> parseEvent(Message& message);

    // The kinds of reward that the client can show.
    static constexpr int kKen = 1;
    static constexpr int kPicture = 2;
    static constexpr int kHorse = 3;
    static constexpr int kItem = 5;

    int getMetaType() const { return metaType_; }
    void setMetaType(int metaType) { metaType_ = metaType; }
    int getMetaIdOrAmount() const { return metaIdOrAmount_; }
    void setMetaIdOrAmount(int metaIdOrAmount) { metaIdOrAmount_ = metaIdOrAmount; }
    int getEventType() const { return eventType_; }
    void setEventType(int eventType) { eventType_ = eventType; }
    const std::string& getUrl() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }

private:
    int metaType_ = 0;
    int metaIdOrAmount_ = 0;
    int eventType_ = 0;
    std::string url_;
};

}  // namespace tovin
