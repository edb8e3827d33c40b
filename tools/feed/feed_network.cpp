/*
 * Builds the requests of the networked sources, decides which redirects they may follow and words
 * addresses and pauses for messages. NetworkTarget gathers the results once from the options, so a
 * source need not derive them again.
 */
#include "feed_network.h"

#include <cstdio>

namespace quillmark {

QNetworkRequest FeedRequest(const QUrl& url, const FeedHeaders& headers, int timeoutMs) {
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", "quillmark-feed");
    request.setRawHeader("Accept", "application/json");
    // Set after the defaults, since setRawHeader replaces a header of the same name: the file can
    // override User-Agent and Accept, and of a repeated name the last one stays.
    for (const auto& [name, value] : headers) {
        request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    request.setTransferTimeout(timeoutMs);
    // A compressed reply is given up once it unpacks past the reply cap at
    // a ratio no ticker reaches.
    request.setDecompressedSafetyCheckThreshold(kMaxReplyBytes);
    // The HTTP source follows redirects itself, each weighed by
    // RedirectRefusal before the request with the headers goes out (Qt's
    // user-verified policy stops asking after the first hop).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    return request;
}

std::string ShownUrl(const QUrl& url) {
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toStdString();
}

namespace {
int DefaultPort(const QString& scheme) {
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss")) return 443;
    return 80;
}

std::string Origin(const QUrl& url) {
    return url
        .adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                  QUrl::RemoveFragment)
        .toDisplayString()
        .toStdString();
}
}  // namespace

std::string RedirectRefusal(const QUrl& from, const QUrl& to, bool withHeaders) {
    // A relative target such as "/v2" is completed from the old address and so keeps its origin.
    const QUrl target = from.resolved(to);
    const QString scheme = from.scheme().toLower();
    const QString targetScheme = target.scheme().toLower();
    // Holds with or without headers from the file.
    if (scheme == QLatin1String("https") && targetScheme != QLatin1String("https"))
        return "a redirect from https to " + ShownUrl(target) + " is not followed";
    // The ports are compared only once the schemes are equal, so one scheme's default serves both
    // sides.
    const bool sameOrigin = scheme == targetScheme &&
                            from.host().compare(target.host(), Qt::CaseInsensitive) == 0 &&
                            from.port(DefaultPort(scheme)) == target.port(DefaultPort(scheme));
    // A change from http to https is another origin as well, and is refused when there are
    // headers; without them it is followed.
    if (withHeaders && !sameOrigin) {
        return "a redirect to " + ShownUrl(target) +
               " is not followed: the header file's headers go only to " + Origin(from);
    }
    return {};
}

std::string ShownPause(int milliseconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", milliseconds / 1000.0);
    return text;
}

// Members are initialised in the order the struct declares them, so url has to stay ahead of shown
// and request, which are made from it.
NetworkTarget::NetworkTarget(const FeedOptions& options, const FeedHeaders& headers)
    : url(QString::fromStdString(options.url)),
      shown(ShownUrl(url)),
      field(options.field),
      request(FeedRequest(url, headers, options.timeoutMs)),
      timeoutMs(options.timeoutMs),
      withHeaders(!headers.empty()) {}

}  // namespace quillmark
