/*
 * Checks which addresses are handed to the browser's opener and what is logged when one is refused
 * or the opener fails. Both tests install openers of their own, so no real browser starts, and
 * remove them at the end because the opener is static state that would carry over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Browser.h"
#include "support/LogCapture.h"

namespace {

using engine::io::Browser;

TEST(Browser, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    // Records the address in a local vector held by reference, so this opener must be replaced
    // before the test returns.
    Browser::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    testing_support::LogCapture capture;
    EXPECT_TRUE(Browser::Open("https://store.example/game"));
    EXPECT_TRUE(Browser::Open("http://store.example/game"));
    // These must be turned down before the opener is called, so none of them may appear in the
    // recorded list.
    for (const char* url : {"file:///usr/bin/xterm", "javascript:alert(1)", "--help", ""}) EXPECT_FALSE(Browser::Open(url)) << url;
    EXPECT_THAT(opened, testing::ElementsAre("https://store.example/game", "http://store.example/game"));
    EXPECT_EQ(capture.Count("Not opening \"file:///usr/bin/xterm\" in the browser: it is no web address"), 1);
    Browser::SetOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Browser::Open("https://store.example/game"));
    EXPECT_EQ(capture.Count("Cannot open \"https://store.example/game\" in the browser"), 1);
    Browser::SetOpener(nullptr);
}

TEST(Browser, LogsNoQueryOrFragment) {
    Browser::SetOpener([](const std::string&) { return false; });
    testing_support::LogCapture capture;
    // This address fails in the opener, the next one is refused for its scheme. Both messages must
    // cut the address off before the ? or #, since what follows may be private.
    EXPECT_FALSE(Browser::Open("https://pages.example/user/my.html?data={\"token\":\"t0k3n\"}"));
    EXPECT_FALSE(Browser::Open("ftp://pages.example/a#token=t0k3n"));
    EXPECT_EQ(capture.Count("Cannot open \"https://pages.example/user/my.html\" in the browser"), 1);
    EXPECT_EQ(capture.Count("Not opening \"ftp://pages.example/a\" in the browser: it is no web address"), 1);
    EXPECT_FALSE(capture.Contains("t0k3n"));
    Browser::SetOpener(nullptr);
}

}  // namespace
