#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/io/ServiceAddress.h"
#include "engine/io/WebRequest.h"

namespace {

using engine::io::ServiceAddress;

struct Case {
    const char* url;
    bool allowedWithLoopback;
    bool allowedWithout;
    const char* why;
};

TEST(ServiceAddress, HttpsOrLoopbackHttpBehindTheTestSetting) {
    const Case cases[] = {
        {"https://service.example/api", true, true, "https always"},
        {"HTTPS://service.example/api", true, true, "the scheme in any case"},
        {"http://127.0.0.1", true, false, "loopback without port or path"},
        {"http://127.0.0.1:8080/api", true, false, "loopback with a port and path"},
        {"http://127.0.0.1/api", true, false, "loopback with a path"},
        {"http://127.0.0.1.evil.example/api", false, false, "a host that only starts like loopback"},
        {"http://127.0.0.1@evil.example/", false, false, "user info before another host"},
        {"http://127.0.0.1:80x/", false, false, "a port followed by junk"},
        {"http://localhost/api", false, false, "a name is no loopback address"},
        {"http://service.example/api", false, false, "plain http elsewhere"},
        {"file:///etc/passwd", false, false, "a local file"},
        {"ftp://service.example/", false, false, "another scheme"},
        {"", false, false, "no address"},
    };
    for (bool loopback : {true, false}) {
        engine::EngineOptions options;
        options.settings.Set("allowLoopbackHttp", loopback ? "true" : "false");
        engine::Engine engine(std::move(options));
        for (const Case& c : cases) {
            const bool allowed = loopback ? c.allowedWithLoopback : c.allowedWithout;
            EXPECT_EQ(ServiceAddress::IsAllowed(c.url), allowed) << c.url << ": " << c.why;
            // Only the loopback exception may leave https; everything else stays on it through redirects.
            EXPECT_EQ(ServiceAddress::IsSecureOnly(c.url), !(allowed && std::string(c.url).starts_with("http://")))
                << c.url << ": " << c.why;
        }
    }
}

TEST(ServiceAddress, SecureOnlyRequestsNeverReadLocalFiles) {
    auto request = engine::io::WebRequest::Send({.url = "file:///etc/hostname", .secureOnly = true});
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Not reading \"file:///etc/hostname\": only https is allowed");
    EXPECT_EQ(request->Bytes(), "");
}

}  // namespace
