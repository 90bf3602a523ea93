/*
 * Delivers the outcome of a network reply to the listeners registered at that moment.
 * postSceneEvent packs the codes and the result into an event and hands it to the one handler,
 * which calls the registrations before it returns. A QNSceneCallback enters itself in the
 * handler's list when built and leaves it when destroyed, so the list holds plain pointers that it
 * doesn't own.
 */
#include "Network/QNSceneCallback.h"

#include <algorithm>

#include "Engine/Base/Immortal.h"

namespace tovin {

QNSceneCallbackObject QNSceneCallbackObject::create(Code command, Code subcommand, Ref<QNBaseModel> result) {
    QNSceneCallbackObject event;
    event.command_ = command.value;
    event.subcommand_ = subcommand.value;
    event.object_ = std::move(result);
    return event;
}

QNSceneCallback::QNSceneCallback(Operation operation) : operation_(std::move(operation)) {
    QNSceneCallbackHandler::getInstance()->registerCallback(this);
}

QNSceneCallback::~QNSceneCallback() {
    QNSceneCallbackHandler::getInstance()->unregisterCallback(this);
}

void QNSceneCallback::activateCallback(const SceneEvent& event) const {
    // A listener may be built with an empty operation; calling an empty std::function would throw.
    if (operation_) operation_(event);
}

QNSceneCallbackHandler* QNSceneCallbackHandler::getInstance() {
    return immortal<QNSceneCallbackHandler>();
}

void QNSceneCallbackHandler::registerCallback(const QNSceneCallback* callback) {
    if (callback) callbacks_.push_back(callback);
}

void QNSceneCallbackHandler::unregisterCallback(const QNSceneCallback* callback) {
    std::erase(callbacks_, callback);
}

void QNSceneCallbackHandler::activateCallbacks(const SceneEvent& event) {
    // A callback may end other registrations, so each is looked up again before it is called.
    for (const QNSceneCallback* callback : std::vector(callbacks_)) {
        // The loop walks a copy of the list, so a listener registered during an event first hears
        // the next one.
        if (std::ranges::find(callbacks_, callback) != callbacks_.end()) callback->activateCallback(event);
    }
}

void postSceneEvent(Code command, Code subcommand, Ref<QNBaseModel> result) {
    QNSceneCallbackHandler::getInstance()->activateCallbacks(
        SceneEvent::create(command, subcommand, std::move(result)));
}

}  // namespace tovin
