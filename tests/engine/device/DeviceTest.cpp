#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/device/Device.h"
#include "engine/device/OpenUrl.h"

namespace {

using namespace Engine;

TEST(Device, DescribesTheSystemAndItsLocale) {
    const auto describe = [] {
        setenv("LANG", "pt_BR.UTF-8", 1);
        const Device::Description& info = Device::Info();
        std::cerr << info.language << '|' << info.region << '|' << Device::LanguageName() << '|' << info.operatingSystem
                  << '|' << info.appVersion;
        std::_Exit(0);
    };
    // The description is taken once, so it needs a process that has not asked yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(describe(), testing::ExitedWithCode(0), R"(^pt\|BR\|Portuguese\|[A-Za-z]+ [0-9.]+\|[0-9]+\.[0-9.]+$)");
}

TEST(OpenUrl, OpensOnlyWebAndStoreAddresses) {
    using namespace std::string_literals;
    std::vector<std::string> opened;
    SetUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
    const std::vector<std::string> allowed = {"http://a.example", "HTTPS://a.example/?b=c", "market://details?id=a"};
    for (const std::string& url : allowed) {
        EXPECT_TRUE(OpenUrl(url));
    }
    for (const std::string& url : {""s, "https://"s, "file:///etc/passwd"s, "javascript:x"s, "--help"s, "httpx://a"s,
                                   " http://a"s, "http://a --flag"s, "http://a\nb"s, "http://a\0b"s}) {
        EXPECT_FALSE(OpenUrl(url)) << url;
    }
    EXPECT_EQ(opened, allowed);
    SetUrlOpener({});
}

}  // namespace
