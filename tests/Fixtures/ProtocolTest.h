// Plays the server's part without a socket: feeds replies to the real dispatcher and keeps what the client says.
#pragma once

#include <gtest/gtest.h>

#include "Network/GlobalService.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSceneCallback.h"
#include "Network/QNSystemManager.h"
#include "tests/Fixtures/Record.h"

namespace tovin::test {

class ProtocolTest : public testing::Test {
protected:
    ProtocolTest() {
        QNSystemManager::divertRequests([this](const MessagePtr& message) { sent.push_back(bodyOf(message)); });
    }
    ~ProtocolTest() override {
        QNSystemManager::shutdown();
        QNSystemManager::divertRequests(nullptr);
    }

    // Dispatches Record(fields...), which starts with command and subcommand, and returns the events it caused.
    template <class... Fields>
    std::vector<SceneEvent> feed(const Fields&... fields) {
        const auto before = std::ssize(events);
        Message message = Record(fields...).toMessage();
        GlobalService::dispatch(message);
        bytesUnread = message.bytesLeft();
        cutOff = message.isCutOff();
        return {events.begin() + before, events.end()};
    }

    // The same for a well-formed reply: it must be read exactly to its end, and cause one event under its own codes.
    template <class... Fields>
    SceneEvent reply(Code command, Code subcommand, const Fields&... fields) {
        SCOPED_TRACE(fmt::format("reply {}/{}", command.value, subcommand.value));
        const auto caused = feed(command.value, subcommand.value, fields...);
        EXPECT_EQ(bytesUnread, 0U);
        EXPECT_FALSE(cutOff);
        EXPECT_EQ(caused.size(), 1U);
        if (caused.empty()) return {};
        EXPECT_TRUE(caused.back().is(command, subcommand));
        return caused.back();
    }

    // Every scene event, and the body of every request given to QNSystemManager::sendMessage.
    std::vector<SceneEvent> events;
    std::vector<Record> sent;
    // How the last reply was read.
    std::size_t bytesUnread = 0;
    bool cutOff = false;

private:
    QNSceneCallback listener_{[this](const SceneEvent& event) { events.push_back(event); }};
};

// The value in the event's box; none when its result is anything else. valueOf<QNBool>(reply(...)).
template <class Box>
auto valueOf(const SceneEvent& event) {
    const Box* box = event.getObject<Box>();
    return box ? std::optional(box->getValue()) : std::nullopt;
}

}  // namespace tovin::test
