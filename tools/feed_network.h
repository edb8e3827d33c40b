// What the HTTP and WebSocket sources share: the request with the user's
// headers, and how an address is shown without what may be secret in it.
#pragma once

#include <QNetworkRequest>
#include <QUrl>
#include <string>

#include "tools/feed_headers.h"
#include "tools/feed_options.h"

namespace quillmark {

// Replies and messages larger than this are no ticker's.
inline constexpr qint64 kMaxReplyBytes = 1 << 20;

QNetworkRequest FeedRequest(const QUrl& url, const FeedHeaders& headers, int timeoutMs);

// The address without user, password and query, where keys are often put.
std::string ShownUrl(const QUrl& url);

// "1.5 s", "30 s"
std::string ShownPause(int milliseconds);

// Where a networked source asks, as the options and headers say.
struct NetworkTarget {
    NetworkTarget(const FeedOptions& options, const FeedHeaders& headers);

    QUrl url;
    std::string shown;  // ShownUrl(url)
    std::string field;  // the JSON Pointer of the price
    QNetworkRequest request;
    int timeoutMs;
};

}  // namespace quillmark
