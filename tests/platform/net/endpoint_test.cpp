#include <gtest/gtest.h>

#include "platform/net/endpoint.h"

namespace platform::net {
namespace {

TEST(EndpointTest, OnlyHttpsOrLoopbackPlainHttpIsAllowed) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://api.studio.example", true},
        {"https://api.studio.example:8443/v2/", true},
        {"HTTPS://API.STUDIO.EXAMPLE", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.4.5.6/prefix", true},
        {"http://localhost:9000", true},
        {"http://LocalHost", true},
        {"http://[::1]:9000/x", true},
        {"http://api.studio.example", false},
        {"http://10.0.0.1:8080", false},
        {"http://128.0.0.1", false},
        {"http://127.0.0.1.studio.example", false},
        {"http://localhost.studio.example", false},
        {"http://127.0.0.256", false},
        {"http://[::2]", false},
        {"http://user:secret@127.0.0.1", false},
        {"https://user@api.studio.example", false},
        {"https://api.studio.example/?key=1", false},
        {"https://api.studio.example:0", false},
        {"https://api.studio.example:99999", false},
        {"https://api.studio.example:", false},
        {"https://:8443", false},
        {"https://", false},
        {"ftp://api.studio.example", false},
        {"api.studio.example", false},
        {"", false},
    };
    for (const Case& c : cases) {
        const EndpointCheck check = CheckEndpoint(c.url);
        EXPECT_EQ(check.ok, c.ok) << c.url << ": " << check.error;
        EXPECT_EQ(check.error.empty(), c.ok) << c.url;
    }
}

TEST(EndpointTest, APlainHttpRefusalSaysWhatIsAllowed) {
    const EndpointCheck check = CheckEndpoint("http://api.studio.example/base");
    EXPECT_NE(check.error.find("https://"), std::string::npos) << check.error;
    EXPECT_NE(check.error.find("loopback"), std::string::npos) << check.error;
}

TEST(EndpointTest, JoinUrlKeepsThePathPrefix) {
    EXPECT_EQ(JoinUrl("https://h.example/v2/", "/api/x"), "https://h.example/v2/api/x");
    EXPECT_EQ(JoinUrl("https://h.example", "/api/x"), "https://h.example/api/x");
}

}  // namespace
}  // namespace platform::net
