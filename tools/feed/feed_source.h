// What every live source of the feed has in common: it starts, and hands
// what it receives to a sink, which checks it and writes the prices.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "tools/feed/feed_headers.h"
#include "tools/feed/feed_options.h"
#include "tools/feed/feed_price.h"

namespace quillmark {

class FeedSink {
public:
    virtual ~FeedSink() = default;
    // Writes a price, or says why it is none (`where` names the input);
    // true for a price.
    virtual bool Offer(const PriceResult& price, std::string_view where) = 0;
    virtual void Say(const std::string& message) = 0;
    // The source has nothing more to give: the feed ends with that status.
    virtual void End(int status) = 0;
};

class FeedSource {
public:
    virtual ~FeedSource() = default;
    // Starts receiving; an error message when the source cannot start.
    virtual std::string Start() = 0;
};

// The pause before the next try of a failing source: from the first pause,
// doubling, to at most kMaxRetryMs; back to the first once prices come.
class RetryPause {
public:
    explicit RetryPause(int firstMs) : first_(firstMs), next_(firstMs) {}
    int Next() {
        const int pause = next_;
        next_ = std::min(next_ * 2, kMaxRetryMs);
        return pause;
    }
    void Reset() { next_ = first_; }

private:
    int first_;
    int next_;
};

}  // namespace quillmark
