// A promotion that multiplies the KEN of a top-up for a while.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

class XKenItem : public Model<XKenItem> {
public:
    // Returns an item even when the message ends early, so the caller has to ask isCutOff().
    static Ref<XKenItem> parseMessage(Message& message);
    // Overwrites this object in place, so code that already holds it sees the new values. A null
    // argument changes nothing.
    void copyData(const Ref<XKenItem>& other) {
        if (other) *this = *other;
    }

    std::int64_t getItemId() const { return itemId_; }
    void setItemId(std::int64_t value) { itemId_ = value; }
    int getNXKen() const { return nXKen_; }
    void setNXKen(int value) { nXKen_ = value; }
    std::int64_t getBeginDate() const { return beginDate_; }
    void setBeginDate(std::int64_t value) { beginDate_ = value; }
    std::int64_t getEndDate() const { return endDate_; }
    void setEndDate(std::int64_t value) { endDate_ = value; }
    const std::string& getImage() const { return image_; }
    void setImage(std::string text) { image_ = std::move(text); }

private:
    std::int64_t itemId_ = 0;
    int nXKen_ = 0;
    // Both dates are kept as they came, with no unit conversion.
    std::int64_t beginDate_ = 0;
    std::int64_t endDate_ = 0;
    std::string image_;
};

}  // namespace tovin
