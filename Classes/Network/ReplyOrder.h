// Tells which reply answers which request, for a request that several screens make: the server answers the requests
// of one connection in the order they were made, so requests and replies of one kind are numbered alike.
#pragma once

#include <algorithm>

namespace tovin {

class ReplyOrder {
public:
    // The number of the request just sent.
    int asked() { return ++asked_; }
    // The number of the request that the reply just received answers. One that nothing awaits counts as the latest.
    int answered() {
        answered_ = std::min(answered_ + 1, asked_);
        return answered_;
    }
    int lastAsked() const { return asked_; }
    int lastAnswered() const { return answered_; }
    // A new connection answers nothing that was asked before it.
    void forgetAwaited() { answered_ = asked_; }

private:
    int asked_ = 0;
    int answered_ = 0;
};

}  // namespace tovin
