// A line of the global chat or of a private one.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// Holds what both kinds of chat line share. A subclass reads its own two ids and then calls
// readDetails for the remaining fields.
class ChatLine : public QNBaseModel {
public:
    int getSenderID() const { return senderId_; }
    void setSenderID(int senderId) { senderId_ = senderId; }
    int getAvatar() const { return avatar_; }
    void setAvatar(int avatar) { avatar_ = avatar; }
    // Milliseconds since 1970.
    std::int64_t getcreateDate() const { return createDate_; }
    void setcreateDate(std::int64_t createDate) { createDate_ = createDate; }
    const std::string& getContent() const { return content_; }
    void setContent(std::string content) { content_ = std::move(content); }
    const std::string& getUserName() const { return userName_; }
    void setUserName(std::string userName) { userName_ = std::move(userName); }

protected:
    // The fields that follow the two ids.
    void readDetails(Message& message);

private:
    // Stays 0 until a parser or a caller sets it, as readDetails does not touch the ids.
    int senderId_ = 0;
    int avatar_ = 0;
    std::int64_t createDate_ = 0;
    std::string content_;
    std::string userName_;
};

// Adds the channel to the common fields; Model takes ChatLine as the base to build on.
class QNGlobalChatMessage : public Model<QNGlobalChatMessage, ChatLine> {
public:
    // Gives a line even when the message was cut off, so a caller that cares has to ask the
    // message.
    static Ref<QNGlobalChatMessage> parseGlobalChatMessage(Message& message);

    // The chat channel.
    int getGameID() const { return gameId_; }
    void setGameID(int gameId) { gameId_ = gameId; }

private:
    int gameId_ = 0;
};

// Adds the addressee, which takes the place that the channel has in a global line.
class QNUserChatMessage : public Model<QNUserChatMessage, ChatLine> {
public:
    static Ref<QNUserChatMessage> parseUserChatMessage(Message& message);

    int getReceiverId() const { return receiverId_; }
    void setReceiverId(int receiverId) { receiverId_ = receiverId; }

private:
    int receiverId_ = 0;
};

}  // namespace tovin
