// The values start-up derives from the build and the screen: device flags, the visible edges, the
// sounds' files and which analytics service hears what.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <vector>

#include "game/lib/analytics.hpp"
#include "game/lib/device.hpp"
#include "game/lib/sounds.hpp"

namespace velmoria::game {
namespace {

// Checks plain value functions with no running game: each test builds its inputs, calls a
// derivation and compares the result with literal expectations. Two helpers make the inputs, a
// build for a chosen store and a screen report, and these feed Device::from, whose result the
// analytics test passes on to Analytics. Most cases sit in tables, so one loop covers every store
// listed. The analytics test swaps the real services for a recorder and compares its whole log.
Build buildFor(Store store, bool desktop = false) {
    Build build;
    build.store = store;
    build.desktop = desktop;
    // Each key is different, so an expected event shows which one was chosen as well as that a
    // service started.
    build.analytics = {"Velmoria 2", "XX-00000000-0", "APPLEKEY000000000000", "GOOGLEKEY00000000000",
                       "OTHERKEY000000000000"};
    return build;
}

DeviceReport screenOf(const char* model, double pixelWidth, double pixelHeight, bool simulator = false) {
    DeviceReport report;
    report.model = model;
    report.pixelWidth = pixelWidth;
    report.pixelHeight = pixelHeight;
    report.simulator = simulator;
    return report;
}

TEST(Geometry, TheContentFillsTheScreenAndIsCroppedEvenly) {
    const Geometry fourByThree = Geometry::forScreen(2048, 1536);
    EXPECT_DOUBLE_EQ(fourByThree.screenLeft, 0);
    EXPECT_DOUBLE_EQ(fourByThree.screenBottom, 768);
    // The larger scale wins so that no bars show: 1920/1024 is 1.875 against 1080/768 at about
    // 1.41. The visible height is then 1080/1.875 = 576 of 768, and the 192 lost units split into
    // 96 above and 96 below.
    const Geometry wide = Geometry::forScreen(1920, 1080);
    EXPECT_DOUBLE_EQ(wide.screenTop, 96);
    EXPECT_DOUBLE_EQ(wide.screenHeight, 576);
    // Here height decides: 1000/768 leaves 768 of 1024 units of width visible, 384 on either side
    // of the centre at 512.
    const Geometry narrow = Geometry::forScreen(1000, 1000);
    EXPECT_DOUBLE_EQ(narrow.screenLeft, 512 - 384);
    EXPECT_DOUBLE_EQ(narrow.screenTop, 0);

    Geometry resized = wide;
    // A resize moves the edges but not the stored height, so after it the two need not agree.
    resized.resize(1024, 768);
    EXPECT_DOUBLE_EQ(resized.screenTop, 0);
    EXPECT_DOUBLE_EQ(resized.screenHeight, 576);  // kept from start-up
}

TEST(Device, FlagsFollowTheStoreAndTheScreen) {
    struct Case {
        Store store;
        // Lists only the flags that must be true; the loop below demands false for the rest, so a
        // store that sets one flag too many fails as well.
        std::vector<bool Device::*> set;
    };
    const Case cases[] = {
        {Store::apple, {&Device::isApple}},
        {Store::google, {&Device::isAndroid, &Device::isGoogle}},
        {Store::amazon, {&Device::isAndroid, &Device::isAmazon}},
        {Store::nook, {&Device::isAndroid, &Device::isNook}},
        {Store::windows, {&Device::isWindows}},
    };
    for (const Case& test : cases) {
        // The empty report leaves the store as the only source of these flags.
        const Device device =
            Device::from(buildFor(test.store), DeviceReport{}, Geometry::forScreen(1024, 768));
        for (bool Device::*flag : {&Device::isApple, &Device::isAndroid, &Device::isGoogle, &Device::isAmazon,
                                   &Device::isNook, &Device::isWindows}) {
            const bool expected = std::find(test.set.begin(), test.set.end(), flag) != test.set.end();
            EXPECT_EQ(device.*flag, expected) << static_cast<int>(test.store);
        }
    }
    const DeviceReport iPad = screenOf("iPad13,4", 1668, 2388);
    EXPECT_TRUE(Device::from(buildFor(Store::apple), iPad, Geometry::forScreen(2388, 1668)).is_iPad);
    // The model alone is not enough: the same report under the Google store is no iPad.
    EXPECT_FALSE(Device::from(buildFor(Store::google), iPad, Geometry::forScreen(2388, 1668)).is_iPad);
    const DeviceReport phone = screenOf("", 1080, 2340);
    // The report gives the pixels upright, the geometry takes them lying down. 2340/1080 is about
    // 2.17 and counts as wide, while the iPad's 2388/1668, about 1.43, does not.
    const Device tallPhone = Device::from(Build{}, phone, Geometry::forScreen(2340, 1080));
    EXPECT_TRUE(tallPhone.isTall);
    EXPECT_TRUE(tallPhone.isWide);
    EXPECT_FALSE(Device::from(Build{}, iPad, Geometry::forScreen(2388, 1668)).isWide);
}

TEST(Sounds, EveryEffectHasItsOwnFileUnderTheSoundFolder) {
    // A set drops duplicates, so a size equal to the sound count proves that no two sounds share a
    // file.
    std::set<std::string_view> files;
    for (Sound sound : allSounds()) files.insert(fileOf(sound));
    EXPECT_EQ(allSounds().size(), 175u);
    EXPECT_EQ(files.size(), 175u);
    EXPECT_EQ(fileOf(Sound::airPump3), "audio/sfx/air_pump_3.mp3");
    EXPECT_EQ(fileOf(Sound::gear4Loop), "audio/sfx/gear_4_loop.mp3");
    EXPECT_EQ(fileOf(Sound::placeObject10), "audio/sfx/place_object_10.mp3");
    EXPECT_EQ(fileOf(Sound::pump_handle), "audio/sfx/pump_handle.mp3");
    // This file name does not follow from the enumerator's name, unlike the ones above.
    EXPECT_EQ(fileOf(Sound::menuButtonClick), "audio/sfx/menu_click.mp3");
    EXPECT_EQ(infoOf(soundtrackFor("story")).channel, 4);
}

// Stands in for both services at once and writes to one list, which keeps the order of calls
// across them. The prefixes "first" and "second" tell which interface was called.
struct RecordedServices final : CategoryEventService, NamedEventService {
    std::vector<std::string> events;
    void start(std::string_view appName, std::string_view trackingId) override {
        events.push_back("first start " + std::string(appName) + " " + std::string(trackingId));
    }
    void logEvent(std::string_view category, std::string_view action) override {
        events.push_back("first " + std::string(category) + "|" + std::string(action));
    }
    void start(std::string_view apiKey) override { events.push_back("second start " + std::string(apiKey)); }
    void logEvent(std::string_view name, const std::map<std::string, std::string>& parameters) override {
        std::string event = "second " + std::string(name);
        // The map iterates in key order, so the recorded text does not depend on the order of
        // insertion.
        for (const auto& [key, value] : parameters) event += " " + key + "=" + value;
        events.push_back(event);
    }
};

TEST(Analytics, EachBuildReportsToItsServicesOnly) {
    struct Case {
        Build build;
        bool simulator;
        std::vector<std::string> events;
    };
    // The category service gets category and action apart, the named one gets them joined as
    // "category: action". A figure's parameter name, "hours", reaches only the named service. The
    // desktop and simulator rows expect silence although their builds carry keys.
    const Case cases[] = {
        {buildFor(Store::google),
         false,
         {"first start Velmoria 2 XX-00000000-0", "second start GOOGLEKEY00000000000",
          "first Settings Scene|Changed language to turkish",
          "second Settings Scene: Changed language to turkish", "first Gameplay Hours|0.50",
          "second Gameplay Hours hours=0.50", "first Error|(scene_house_study) boom [[Stack Trace]]:at study",
          "second Error: (scene_house_study) boom [[Stack Trace]]:at study"}},
        {buildFor(Store::amazon),
         false,
         {"second start OTHERKEY000000000000", "second Settings Scene: Changed language to turkish",
          "second Gameplay Hours hours=0.50",
          "second Error: (scene_house_study) boom [[Stack Trace]]:at study"}},
        {buildFor(Store::windows, true), false, {}},
        {buildFor(Store::apple), true, {}},
    };
    for (const Case& test : cases) {
        RecordedServices services;
        const Device device = Device::from(test.build, screenOf("", 1024, 768, test.simulator), Geometry{});
        // The one recorder is passed twice, converted to a different base each time. It is
        // declared before the Analytics that points to it, so it is destroyed after it.
        Analytics analytics(test.build, device, {&services, &services});
        analytics.start();
        analytics.logEvent("Settings Scene", "Changed language to turkish");
        analytics.logFigure("Gameplay Hours", "hours", "0.50");
        analytics.reportError("scene_house_study", "boom", "at study");
        // Comparing whole lists catches missing, extra and reordered events alike.
        EXPECT_EQ(services.events, test.events) << test.build.storeCode();
    }
}

}  // namespace
}  // namespace velmoria::game
