// The choices that hang on the store alone.
#include "game/build.hpp"

namespace velmoria::game {

// Switches on the store to choose the analytics key and the review page; the desktop flag matters
// only to Apple's page. The key is a reference into this Build and must not outlive it, while the
// address is a copy.
const std::string& Build::analyticsApiKey() const {
    switch (store) {
        case Store::apple:
            return analytics.apiKeyApple;
        case Store::google:
            return analytics.apiKeyGoogle;
        default:
            // Amazon, Nook and Windows share this key.
            return analytics.apiKeyOther;
    }
}

std::string Build::reviewAddress() const {
    switch (store) {
        case Store::apple:
            return desktop ? addresses.reviewAppleDesktop : addresses.reviewAppleMobile;
        case Store::amazon:
            return addresses.reviewAmazon;
        case Store::nook:
            return addresses.reviewNook;
        case Store::google:
            return addresses.reviewAndroid;
        case Store::windows:
            return {};
    }
    return {};
}

}  // namespace velmoria::game
