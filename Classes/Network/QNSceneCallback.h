// Scene events: the only road from the network to the screens.
#pragma once

#include <functional>

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// The outcome of one reply. Copying the event copies its result deeply.
class QNSceneCallbackObject {
public:
    QNSceneCallbackObject() = default;
    static QNSceneCallbackObject create(Code command, Code subcommand, Ref<QNBaseModel> result = nullptr);

    int getCommand() const { return command_; }
    int getSubcommand() const { return subcommand_; }
    bool is(Code command) const { return command_ == command.value; }
    bool is(Code command, Code subcommand) const { return is(command) && subcommand_ == subcommand.value; }

    // Null when there is no result, or one of another class.
    template <class T = QNBaseModel>
    T* getObject() const {
        return dynamic_cast<T*>(object_.get());
    }

private:
    int command_ = -1;
    int subcommand_ = -1;
    Owned<QNBaseModel> object_;
};

using SceneEvent = QNSceneCallbackObject;

// One listener's registration, from its construction to its destruction.
class QNSceneCallback {
public:
    using Operation = std::function<void(const SceneEvent&)>;

    explicit QNSceneCallback(Operation operation);
    QNSceneCallback(const QNSceneCallback&) = delete;
    QNSceneCallback& operator=(const QNSceneCallback&) = delete;
    ~QNSceneCallback();

    void activateCallback(const SceneEvent& event) const;

private:
    Operation operation_;
};

class QNSceneCallbackHandler {
public:
    static QNSceneCallbackHandler* getInstance();

    void registerCallback(const QNSceneCallback* callback);
    void unregisterCallback(const QNSceneCallback* callback);
    // Calls every registration, oldest first.
    void activateCallbacks(const SceneEvent& event);

private:
    std::vector<const QNSceneCallback*> callbacks_;
};

// How a reply handler ends.
void postSceneEvent(Code command, Code subcommand, Ref<QNBaseModel> result = nullptr);

}  // namespace tovin
