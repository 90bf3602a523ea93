// The global chat and private lines. Computer players join in now and then, in each reader's language.
#pragma once

#include <deque>
#include <variant>

#include "LocalServer/Hub.h"

namespace tovin::server {

class ChatService final : public Service {
public:
    explicit ChatService(Hub& hub);

private:
    struct Line {
        Account sender;
        std::int64_t time;
        std::variant<std::string, Text> words;
    };

    void userArrived(Client& client) override;
    void userLeft(int userId, Departure departure) override;

    void sendHistory(Client& client);
    void sayToAll(Client& client, int channel, const std::string& typed);
    void sayPrivately(Client& client, int receiverId, const std::string& typed);

    Line makeLine(int senderId, std::variant<std::string, Text> words);
    void publish(Line line);
    void deliver(const Line& line, int receiverId);
    static void writeLine(Message& message, const Line& line, const Client& reader);
    static void writeWords(Message& message, const Line& line, const Client& reader);

    void makeSmallTalk();
    void planSmallTalk();

    Random random_;
    std::deque<Line> history_;
    std::size_t nextTopic_ = 0;
    Timer smallTalk_;
    Timer answer_;
    // By the user who is waiting for one.
    std::map<int, Timer> privateAnswers_;
};

}  // namespace tovin::server
