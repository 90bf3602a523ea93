/*
 * Passes tasks, and a count of the jobs under way, between threads through one mailbox with one
 * mutex. Posted tasks gather in a vector, which runPosted and discardPosted take away whole.
 */
#include "Engine/Base/MainThread.h"

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "Engine/Base/Immortal.h"

namespace tovin {
namespace {

using Tasks = std::vector<std::function<void()>>;

struct Mailbox {
    std::mutex mutex;
    Tasks tasks;
    int jobs = 0;
    std::condition_variable jobEnded;
};

Mailbox& mailbox() {
    return *immortal<Mailbox>();
}

// Tasks leave the mailbox before they are run or destroyed, when the mutex is free again. A task
// may therefore post another, or hold a BackgroundJob, whose destructor locks the same mutex.
Tasks takePosted() {
    const std::scoped_lock lock(mailbox().mutex);
    return std::exchange(mailbox().tasks, {});
}

}  // namespace

void MainThread::post(std::function<void()> task) {
    const std::scoped_lock lock(mailbox().mutex);
    mailbox().tasks.push_back(std::move(task));
}

void MainThread::runPosted() {
    for (const auto& task : takePosted()) task();
}

void MainThread::discardPosted() {
    takePosted();
}

BackgroundJob::BackgroundJob() {
    const std::scoped_lock lock(mailbox().mutex);
    ++mailbox().jobs;
}

// A copy counts as one more job. When a closure that holds a job is copied, 1 becomes 2, and
// waitUntilNone waits until both are gone.
BackgroundJob::BackgroundJob(const BackgroundJob& /*other*/) : BackgroundJob() {}

BackgroundJob::~BackgroundJob() {
    const std::scoped_lock lock(mailbox().mutex);
    --mailbox().jobs;
    mailbox().jobEnded.notify_all();
}

void BackgroundJob::waitUntilNone() {
    std::unique_lock lock(mailbox().mutex);
    mailbox().jobEnded.wait(lock, [] { return mailbox().jobs == 0; });
}

}  // namespace tovin
