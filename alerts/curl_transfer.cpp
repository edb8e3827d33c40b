/*
 * Carries out one HTTP POST or one mail per call and returns the outcome as a DeliveryResult. Both
 * functions follow the same path: initialise libcurl once, create an Easy handle, apply the
 * options in Common, add their own, and block in curl_easy_perform until the transfer ends or
 * times out. Calls share no handle, so several workers can transfer at the same time. Error texts
 * pass through Scrubbed before they are returned, as they may end up in a log.
 */
#include "curl_transfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace quillmark {

namespace {

void GlobalInit() {
    static std::once_flag once;
    // Workers may get here together; call_once lets one initialise while the others wait until it
    // is done.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Owns what a transfer needs until it is over. libcurl keeps bare pointers to the list and the
// error buffer, so the object must stay in place while the handle is in use.
struct Easy {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(),
                                                               &curl_easy_cleanup};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list{nullptr, &curl_slist_free_all};
    char error[CURL_ERROR_SIZE] = {};
    void Append(const QByteArray& item) {
        // The list is released before the append, or reset would free the very list that was just
        // extended. The item's text is copied by libcurl, so a temporary is fine.
        list.reset(curl_slist_append(list.release(), item.constData()));
    }
};

// Reports the whole block as taken, since a smaller number makes libcurl abort the transfer.
// Without this callback the answer would go to standard output.
size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

struct Reading {
    const QByteArray* data;
    qsizetype offset = 0;
};

// Hands out the message piece by piece. For 40000 bytes and a buffer of 16384, the calls return
// 16384, 16384, 7232 and then 0, which tells libcurl that the upload is complete.
size_t Read(char* buffer, size_t size, size_t count, void* user) {
    auto* reading = static_cast<Reading*>(user);
    const qsizetype left = reading->data->size() - reading->offset;
    const qsizetype part = std::min<qsizetype>(left, qsizetype(size * count));
    std::memcpy(buffer, reading->data->constData() + reading->offset, size_t(part));
    reading->offset += part;
    return size_t(part);
}

void Common(Easy& easy, const QByteArray& url, int timeoutMs, const QString& caFile) {
    CURL* curl = easy.handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,smtp,smtps");
    // Keeps libcurl from using signals for timeouts, which would not go well with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, easy.error);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // libcurl copies string options such as this one and the URL, so the temporaries may go.
    // Without a file its default certificates apply.
    if (!caFile.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.toLocal8Bit().constData());
}

QString Failure(CURLcode code, const Easy& easy) {
    // The buffer starts zeroed, so an empty one means that libcurl left no details and the general
    // text for the code is used.
    return easy.error[0] ? QString::fromUtf8(easy.error)
                         : QString::fromUtf8(curl_easy_strerror(code));
}

QString Scrubbed(QString text, const QString& secret) {
    // An empty pattern would match between all the characters, hence the test.
    if (!secret.isEmpty()) text.replace(secret, QStringLiteral("***"));
    return text;
}

}  // namespace

DeliveryResult Post(const HttpPost& request) {
    GlobalInit();
    Easy easy;
    if (!easy.handle) return {false, QStringLiteral("libcurl could not start")};
    CURL* curl = easy.handle.get();
    Common(easy, request.url.toUtf8(), request.timeoutMs, request.caFile);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // The body is not copied, so the request has to live until the transfer ends. The explicit
    // size lets a body contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    easy.Append("Expect:");  // no waiting for "100 Continue"
    for (const QByteArray& header : request.headers) easy.Append(header);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, easy.list.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) return {false, Scrubbed(Failure(code, easy), request.secret)};
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // A transfer succeeds for libcurl whatever the status is, so 404 is caught here. A 302 also
    // counts as a failure, because redirects are not followed.
    if (status < 200 || status > 299)
        return {false, QStringLiteral("the server answered HTTP %1").arg(status)};
    return {true, {}};
}

DeliveryResult SendMail(const MailTransfer& mail) {
    GlobalInit();
    Easy easy;
    if (!easy.handle) return {false, QStringLiteral("libcurl could not start")};
    CURL* curl = easy.handle.get();
    const QString url =
        QStringLiteral("%1://%2:%3")
            .arg(mail.implicitTls ? QStringLiteral("smtps") : QStringLiteral("smtp"), mail.host)
            .arg(mail.port);
    Common(easy, url.toUtf8(), mail.timeoutMs, mail.caFile);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // STARTTLS is required: a server that does not offer it gets no mail.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    const QByteArray user = mail.user.toUtf8(), password = mail.password.toUtf8();
    // Without a user no login is set up.
    if (!mail.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    const QByteArray from = '<' + mail.from.toUtf8() + '>';
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    // The same list that holds headers in Post holds the envelope's recipients here.
    for (const QString& to : mail.to) easy.Append('<' + to.toUtf8() + '>');
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, easy.list.get());
    Reading reading{&mail.message};
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &Read);
    curl_easy_setopt(curl, CURLOPT_READDATA, &reading);
    // Makes libcurl send the message, which it fetches through Read.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) return {false, Scrubbed(Failure(code, easy), mail.password)};
    return {true, {}};
}

}  // namespace quillmark
