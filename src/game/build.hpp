// The build constants as one value handed to the game when it is made, so that one test program can
// play the game as it is built for every store, and every outside address and analytics identity in one
// place.
#pragma once

#include <string>

namespace velmoria::game {

// The store a build is made for; the numbers are the ones the build system passes in.
enum class Store { apple = 1, google = 2, amazon = 3, nook = 4, windows = 5 };

// Every address the game may hand to the system's browser or store. None of them is ever fetched by
// the game itself; the defaults are placeholders that the release build replaces.
struct Addresses {
    // The game's own review page in each store, opened by the rate-the-app button.
    std::string reviewAppleDesktop = "https://example.org/velmoria-2/review/apple-desktop";
    std::string reviewAppleMobile = "https://example.org/velmoria-2/review/apple-mobile";
    std::string reviewAmazon = "https://example.org/velmoria-2/review/amazon";
    std::string reviewNook = "https://example.org/velmoria-2/review/nook";
    std::string reviewAndroid = "https://example.org/velmoria-2/review/android";

    // The maker's listing of its other games in each store.
    std::string makerAppleStore = "https://example.org/maker/apple";
    std::string makerAmazonStore = "https://example.org/maker/amazon";
    std::string makerGoogleStore = "https://example.org/maker/google";
    std::string makerGoogleSearch = "https://example.org/maker/google-search";
    std::string makerWindowsStore = "https://example.org/maker/windows";

    // The maker's own pages.
    std::string website = "https://example.org/";
    std::string support = "https://example.org/support";
    std::string privacyPolicy = "https://example.org/privacy";
    std::string facebook = "https://example.org/social/facebook";
    std::string twitter = "https://example.org/social/twitter";
    std::string instagram = "https://example.org/social/instagram";
    std::string youtube = "https://example.org/social/youtube";

    // The two games shown on the related-games screen, one address per store.
    std::string firstPromotedGame = "https://example.org/games/velmoria";
    std::string secondPromotedGame = "https://example.org/games/brambleton";

    // Walkthrough clips: this address, the clip id, then the player options.
    std::string walkthroughVideoBase = "https://example.org/embed/";
    std::string walkthroughVideoOptions = "?&controls=0&fs=0&modestbranding=1&rel=0&playsinline=1";
};

// How the game introduces itself to the two analytics services. The id and the keys are the
// release's business: the build passes them in from its settings (VELMORIA_ANALYTICS_* in CMake),
// so that no key lives in the source.
struct AnalyticsIdentity {
    std::string appName = "Velmoria 2";
    std::string trackingId;
    // One key for Apple builds, one for Google builds, one for every other store.
    std::string apiKeyApple;
    std::string apiKeyGoogle;
    std::string apiKeyOther;
};

struct Build {
    Store store = Store::google;
    // Mouse words ("Click") and the desktop layouts; no analytics and no error reports at all.
    bool desktop = false;
    // Start in the saved room instead of the launch splash.
    bool skipIntro = false;
    // After an unhandled error has been reported, leave it to the platform's own handling.
    bool passErrorsToPlatform = true;
    Addresses addresses;
    AnalyticsIdentity analytics;

    int storeCode() const { return static_cast<int>(store); }
    // The second service's key, chosen by the store.
    const std::string& analyticsApiKey() const;
    // The review page of this build's store; empty where the store has none (Windows).
    std::string reviewAddress() const;
};

// The application record.
inline constexpr const char* applicationName = "Velmoria 2";
inline constexpr const char* applicationVersion = "1.3";

}  // namespace velmoria::game
