// What the HTTP and WebSocket sources share: the request with the user's
// headers, and how an address is shown without what may be secret in it.
#pragma once

#include <QNetworkRequest>
#include <QUrl>
#include <string>

#include "tools/feed/feed_headers.h"
#include "tools/feed/feed_options.h"

namespace quillmark {

// Replies and messages larger than this are no ticker's.
inline constexpr qint64 kMaxReplyBytes = 1 << 20;
// Redirects followed for one poll.
inline constexpr int kMaxRedirects = 5;

QNetworkRequest FeedRequest(const QUrl& url, const FeedHeaders& headers, int timeoutMs);

// The address without user, password and query, where keys are often put.
std::string ShownUrl(const QUrl& url);

// Why a redirect from `from` to `to` is not followed; empty when it is.
// Headers from the header file (keys, tokens) go only to the origin (scheme,
// host and port) they were given for: a redirect elsewhere is refused rather
// than followed without them, so that the user sees where the source moved
// and decides whether to trust it. https never falls back to http.
std::string RedirectRefusal(const QUrl& from, const QUrl& to, bool withHeaders);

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
    bool withHeaders;  // the header file gave any
};

}  // namespace quillmark
