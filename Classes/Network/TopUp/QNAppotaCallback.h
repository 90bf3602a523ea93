// What an Appota payment needs: where to report, and the options on offer.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

class QNAppotaOption : public Model<QNAppotaOption> {
public:
    static Ref<QNAppotaOption> parseCallback(Message& message);

    int getPrice() const { return price_; }
    void setPrice(int value) { price_ = value; }
    const std::string& getName() const { return name_; }
    void setName(std::string text) { name_ = std::move(text); }
    const std::string& getDescription() const { return description_; }
    void setDescription(std::string text) { description_ = std::move(text); }
    int getType() const { return type_; }
    void setType(int value) { type_ = value; }

private:
    int price_ = 0;
    std::string name_;
    std::string description_;
    int type_ = 0;
};

// Its desc is the options' descriptions, a line each.
class QNAppotaCallback : public Model<QNAppotaCallback> {
public:
    static Ref<QNAppotaCallback> parseCallback(Message& message);

    const List<QNAppotaOption>& getOptions() const { return options_; }
    int getType() const { return type_; }
    void setType(int value) { type_ = value; }
    const std::string& getNoticeURL() const { return noticeURL_; }
    void setNoticeURL(std::string text) { noticeURL_ = std::move(text); }
    const std::string& getTarget() const { return target_; }
    void setTarget(std::string text) { target_ = std::move(text); }
    const std::string& getDesc() const { return desc_; }
    void setDesc(std::string text) { desc_ = std::move(text); }

private:
    int type_ = 0;
    std::string noticeURL_;
    std::string target_;
    std::string desc_;
    OwnedList<QNAppotaOption> options_;
};

}  // namespace tovin
