// What the HTTP and WebSocket sources share: the request with the user's
// headers, and how an address is shown without what may be secret in it.
#pragma once

#include <QNetworkRequest>
#include <QUrl>
#include <string>

#include "tools/feed_headers.h"

namespace quillmark {

// Replies and messages larger than this are no ticker's.
inline constexpr qint64 kMaxReplyBytes = 1 << 20;

QNetworkRequest FeedRequest(const QUrl& url, const FeedHeaders& headers, int timeoutMs);

// The address without user, password and query, where keys are often put.
std::string ShownUrl(const QUrl& url);

// "1.5 s", "30 s"
std::string ShownPause(int milliseconds);

}  // namespace quillmark
