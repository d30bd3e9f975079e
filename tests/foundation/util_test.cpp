/*
 * Exercises the free helper functions for formatting, calendar weeks, delayed calls and platform
 * queries. Most are plain calls compared with fixed results. DelayMethod needs a running world,
 * since its tasks advance with frames, and the platform queries read a fake device and release
 * settings that the test changes between calls.
 */
#include <gtest/gtest.h>

#include "engine/platform/http_client.h"
#include "foundation/util/scene_helpers.h"
#include "foundation/zorvi_util.h"
#include "support/foundation_world.h"

namespace zorvi {
namespace {

using namespace ZorviUtil;
using namespace std::chrono_literals;

TEST(Formatting, NumbersTimesAndColours) {
    const support::FoundationWorld world;
    // The minus sign does not count as a digit, so -123 gets no comma. WithLeftSpace puts two
    // blanks for each missing digit: 7 in a width of 3 lacks two and gets four blanks, while 1234
    // is not cut. The time span of 26 hours becomes one day and two hours, and its 4999
    // milliseconds are cut to 4 seconds.
    const std::pair<std::string, const char*> cases[] = {
        {WithCommma(0), "0"},
        {WithCommma(-123), "-123"},
        {WithCommma(-123456), "-123,456"},
        {WithCommma(5'001'234'567), "5,001,234,567"},
        {MultiplyMarkWithCommma(1000), "x 1,000"},
        {WithLeftSpace(7, 3), "    7"},
        {WithLeftSpace(1234, 3), "1234"},
        {ConvertStatusAdditionValueString(-5), "  -  5"},
        {ConvertStatusAdditionValueString(0), "  +  0"},
        {ConvertTimeSpanToDaysAndHHMMSS(world.Get<TextManager>(), 26h + 3min + 4999ms), "1d 02:03:04"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_EQ(GetRgbColor(0xFFFFFF), WHITE);
    // A value of more than six digits carries its alpha in the last byte, here 0x80 or 128 of 255.
    // A six-digit value is opaque.
    EXPECT_EQ(GetRgbColor(0xFF000080), (Color{1, 0, 0, 128 / 255.0f}));
}

TEST(Calendar, WeeksRunFromMondayToSunday) {
    // 30 December 2024 is a Monday and 5 January 2025 a Sunday, so all three times share a week
    // that crosses the year. Both ends belong to the range, and one millisecond later is outside
    // it.
    for (const CalendarTime time : {CalendarTime{2024, 12, 30}, {2025, 1, 1, 8}, {2025, 1, 5, 23, 59, 59, 999}}) {
        const auto [start, finish] = GetWeekRange(DateTime::From(time));
        EXPECT_EQ(start, DateTime::From({2024, 12, 30}));
        EXPECT_EQ(finish.ToString("yyyy/MM/dd HH:mm:ss.fff"), "2025/01/05 23:59:59.999");
        EXPECT_TRUE(IsDateTimeInRange(DateTime::From(time), start, finish));
        EXPECT_FALSE(IsDateTimeInRange(finish + 1ms, start, finish));
    }
    // The first date there is falls on a Monday, so the search for the week's start must not step
    // back before it.
    EXPECT_EQ(GetWeekRange(DateTime() + 5s).startDate, DateTime());
}

TEST(DelayMethod, CountsFramesOrGameSeconds) {
    support::TestWorld world;
    auto& owner = world.Create("Owner").Add<Component>();
    std::string log;
    world.time.scale = 0;
    // The type of the first argument chooses the unit: an int counts frames and a float counts
    // game seconds. Writing 2.0f for 2 would change the meaning of the delay.
    owner.StartTask(DelayMethod(0, [&] { log += "now "; }));
    owner.StartTask(DelayMethod(2, [&] { log += "frames "; }));
    owner.StartTask(DelayMethod(0.01f, [&] { log += "seconds"; }));
    world.RunFrames(1);
    EXPECT_EQ(log, "now ");
    world.RunFrames(1);
    // Two frames are enough at a time scale of zero, while the 0.01 seconds do not begin to pass
    // until the scale is 1.
    EXPECT_EQ(log, "now frames ");
    world.time.scale = 1;
    world.RunFrames(1);
    EXPECT_EQ(log, "now frames seconds");
}

TEST(PlatformQueries, FollowTheReleaseAndTheDevice) {
    support::FakeDevice device;
    ReleaseSettings release{.APP_ID = "a.b",
                            .APP_VERSION = "1.02.3",
                            .URL_STORE = "https://example.com/?id=#APP_ID#",
                            .SUPPORT_ADDRESS = "help@example.com"};
    // The dots are dropped and the digits read as one number, so 1.02.3 gives 1023.
    EXPECT_EQ(GetApplicationVersion(release), 1023);
    EXPECT_EQ(GetStoreURL(release), "https://example.com/?id=a.b");

    device.isReachable = false;
    // Without a server URL the app needs no network and counts as connected. Once the URL is set,
    // the device's reachability decides.
    EXPECT_TRUE(IsConnectNetwork(device, release));
    release.URL_API = "https://example.com";
    EXPECT_FALSE(IsConnectNetwork(device, release));

    TextManager texts([](std::string_view) { return "MSG_TEMPLATE_INQUERY_MAIL_CAUTION\tKeep & send"; });
    texts.Init(Language::English);
    OpenMailer(device, release, texts, "42");
    // The ampersand has to become %26, or it would end the body field of the mailto address.
    EXPECT_EQ(device.openedUrls.at(0), "mailto:help@example.com?subject=Zorvi&body=%0A%0AKeep%20%26%20send%0A" +
                                           EscapeUri("UserID   : 42\nDevice   : Test Phone\nOS       : Test OS "
                                                     "1.0\nVer      : 1.02.3\nLanguage : English\n"));
}

}  // namespace
}  // namespace zorvi
