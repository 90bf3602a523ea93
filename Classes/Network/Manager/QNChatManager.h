// Holds the private conversations and the global chat, oldest line first.
#pragma once

#include <map>

#include "Network/Manager/Manager.h"
#include "Network/Model/GameModel/ChatLine.h"

namespace tovin {

class QNChatManager : public Manager<QNChatManager> {
public:
    // The only global channel, which is used whatever key is asked for.
    static constexpr int kGlobalChannel = 2;

    List<QNUserChatMessage>& getChatMessages(int peerId) { return privateLines_[peerId]; }
    // A line from someone else also marks that friend and raises a toast.
    void addChatMessage(const Ref<QNUserChatMessage>& line);
    void clearChatMessages(int peerId) { getChatMessages(peerId).clear(); }
    void clearAllChatMessages() { privateLines_.clear(); }

    List<QNGlobalChatMessage>& getGlobalChatMessages(int /*key*/) { return globalLines_[kGlobalChannel]; }
    void addGlobalChatMessage(const Ref<QNGlobalChatMessage>& line);
    void clearGlobalChatMessages(int key) { getGlobalChatMessages(key).clear(); }
    void clearAllGlobalChatMessages() { clearGlobalChatMessages(kGlobalChannel); }

    const std::map<int, List<QNUserChatMessage>>& getUserChatMessageList() const { return privateLines_; }
    const std::map<int, List<QNGlobalChatMessage>>& getGlobalChatMessageList() const { return globalLines_; }

private:
    std::map<int, List<QNUserChatMessage>> privateLines_;
    std::map<int, List<QNGlobalChatMessage>> globalLines_;
};

}  // namespace tovin
