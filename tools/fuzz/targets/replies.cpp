// Sequences of replies through the client's dispatcher, under every game id.
#include "Network/GlobalService.h"
#include "Network/QNSceneCallback.h"
#include "Network/QNSystemManager.h"
#include "tools/fuzz/Input.h"

void tovin::fuzz(std::string_view input) {
    // Requests that a reply sets off end in this empty handler.
    QNSystemManager::divertRequests([](const MessagePtr&) {});
    SceneEvent copy;
    const QNSceneCallback screen([&copy](const SceneEvent& event) { copy = event; });
    // The remainder runs from 0 to TienLenCounting + 1, so one id past that constant is tried too.
    QNSystemManager::getInstance()->setGameId(takeByte(input) % (GameId::TienLenCounting + 2));
    while (!input.empty()) {
        Message reply = takeMessage(input);
        GlobalService::dispatch(reply);
    }
}
