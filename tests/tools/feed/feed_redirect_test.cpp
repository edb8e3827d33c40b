#include <gtest/gtest.h>

#include "tools/feed/feed_network.h"

namespace quillmark {
namespace {

// Where the HTTP source follows a redirect: the header file's keys go only to
// their own origin, and https never falls back to http, keys or none.
TEST(FeedRedirect, HeadersStayWithTheirOriginAndHttpsStaysHttps) {
    const struct {
        const char* from;
        const char* to;
        bool withHeaders;
        const char* refusal;  // empty: followed
    } kCases[] = {
        {"http://h.test/a", "/b?page=2", true, ""},
        {"http://h.test/a", "http://H.TEST:80/b", true, ""},
        {"HTTPS://h.test/a", "https://h.test:443/b", true, ""},
        {"http://h.test/a", "http://h.test:8080/b", true,
         "a redirect to http://h.test:8080/b is not followed: the header file's headers go only "
         "to http://h.test"},
        {"http://h.test:8080/a", "http://other.test:8080/b", true,
         "a redirect to http://other.test:8080/b is not followed: the header file's headers go "
         "only to http://h.test:8080"},
        {"http://h.test/a", "https://h.test/b", true,
         "a redirect to https://h.test/b is not followed: the header file's headers go only to "
         "http://h.test"},
        {"http://h.test/a", "http://other.test/b", false, ""},
        {"https://h.test/a", "http://h.test/b", false,
         "a redirect from https to http://h.test/b is not followed"},
        {"https://h.test/a", "http://me:pa55@h.test/b?token=t0k", true,
         "a redirect from https to http://h.test/b is not followed"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        EXPECT_EQ(RedirectRefusal(QUrl(c.from), QUrl(c.to), c.withHeaders), c.refusal);
    }
}

}  // namespace
}  // namespace quillmark
