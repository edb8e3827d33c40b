/*
 * Prepares what a networked source needs before it connects: NetworkTarget builds the request once
 * from the options and headers, and the two Shown functions make the texts for messages.
 */
#include "feed_network.h"

#include <cstdio>

namespace quillmark {

QNetworkRequest FeedRequest(const QUrl& url, const FeedHeaders& headers, int timeoutMs) {
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", "quillmark-feed");
    request.setRawHeader("Accept", "application/json");
    // setRawHeader replaces a header of the same name, so the user's "Accept" wins over the one
    // above, and the last of two equal names wins.
    for (const auto& [name, value] : headers) {
        request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    request.setTransferTimeout(timeoutMs);
    // A redirect may go from http to https but not back.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    return request;
}

std::string ShownUrl(const QUrl& url) {
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toStdString();
}

std::string ShownPause(int milliseconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", milliseconds / 1000.0);
    return text;
}

// Members are set in the order of their declaration: url must stay ahead of shown and request,
// which read it.
NetworkTarget::NetworkTarget(const FeedOptions& options, const FeedHeaders& headers)
    : url(QString::fromStdString(options.url)),
      shown(ShownUrl(url)),
      field(options.field),
      request(FeedRequest(url, headers, options.timeoutMs)),
      timeoutMs(options.timeoutMs) {}

}  // namespace quillmark
