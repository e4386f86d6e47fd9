// The front-end screens' shared pieces: labels, buttons, the back button, outside addresses by
// store, and the mountain overlook in its two forms.
#include "game/scenes/front/front.hpp"

#include <array>

namespace velmoria::game::front {

// Chooses outside addresses by device and build, gives front-end scenes their common widgets, and
// runs the overlook behind the menu. The address functions return an empty string where there is
// nowhere to go, and FrontScene::open ignores that. Widgets that are used again later are kept as
// pointers, so backButton must come before placeBackButton, and socialIcons before
// listenToSocials. An Overlook is built first, then started with startSounds and startClouds and
// ended with stop; its null cloud and water pointers mark the still form.
std::string otherGamesAddress(const Game& game) {
    const Device& device = game.device;
    const Addresses& addresses = game.build.addresses;
    if (device.isApple)
        return addresses.makerAppleStore;
    if (device.isAmazon)
        return addresses.makerAmazonStore;
    // The first match wins, so a device flagged as both Nook and Android gets this address and not
    // the search below.
    if (device.isNook)
        return addresses.makerGoogleStore;
    if (device.isAndroid)
        return addresses.makerGoogleSearch;
    if (device.isWindows)
        return addresses.makerWindowsStore;
    return "";
}

// Joins the game's base page and a suffix for the store, so a base P on an Amazon device gives
// P/amazon. The desktop build is tested before the device flags and wins over all of them.
std::string promotedGameAddress(const Game& game, PromotedGame promoted) {
    const Addresses& addresses = game.build.addresses;
    const std::string& page =
        promoted == PromotedGame::velmoria ? addresses.firstPromotedGame : addresses.secondPromotedGame;
    const Device& device = game.device;
    // Each store keeps its own page of the game; the desktop build sends players to the desktop store.
    if (game.build.desktop)
        return page + "/apple-desktop";
    if (device.isApple)
        return page + "/apple";
    if (device.isAmazon)
        return page + "/amazon";
    if (device.isNook)
        return page + "/google-web";
    if (device.isAndroid)
        return page + "/google";
    return "";
}

// Trims a view of the configured address from both ends: a leading scheme first, then any number
// of closing slashes. An empty address passes through, since ends_with is false on an empty view.
std::string websiteDomain(const Build& build) {
    std::string_view address = build.addresses.website;
    for (std::string_view scheme : {"https://", "http://"})
        if (address.starts_with(scheme))
            address.remove_prefix(scheme.size());
    while (address.ends_with('/')) address.remove_suffix(1);
    // Only here are characters copied, so the result does not depend on the build's own string.
    return std::string(address);
}

engine::Picture& FrontScene::picture(engine::Group& parent, std::string_view path, double x, double y,
                                     double scale) {
    auto& picture = game.engine.newPicture(parent, path);
    picture.name = std::string(path);
    picture.x = x;
    picture.y = y;
    picture.xScale = picture.yScale = scale;
    return picture;
}

engine::Text& FrontScene::text(engine::Group& parent, std::string words, engine::TextStyle style, double x,
                               double y) {
    auto& label = game.engine.newText(parent, std::move(words), std::move(style));
    label.x = x;
    label.y = y;
    return label;
}

// The words come from the language table by key, and the size and place from the caller; the rest
// of the style is fixed here so that the labels match.
engine::Text& FrontScene::embossedLabel(engine::Group& parent, Text key, double size, double x, double y) {
    auto& label = text(parent, game.core.getLangText(key),
                       {.font = "GeorgiaBold.ttf",
                        .fontSize = size,
                        .fill = labelBrown,
                        .align = engine::TextAlign::center,
                        .emboss = engine::Emboss{.highlight = engine::Color{1, 0.95F, 0.85F, 0.8F},
                                                 .shadow = engine::Color{0, 0, 0, 0.6F}}},
                       x, y);
    // Named by its key and not by the words shown, so the name stays the same whatever the
    // language table returns.
    label.name = std::string(keyOf(key));
    return label;
}

// Unlike embossedLabel, this sets a width of 800 for the text, and the caller may choose the font.
engine::Text& FrontScene::embossedTitle(engine::Group& parent, Text key, double size, double x, double y,
                                        std::string_view font) {
    auto& title = text(parent, game.core.getLangText(key),
                       {.font = std::string(font),
                        .fontSize = size,
                        .fill = engine::Paint::gradient(white, engine::Color::grey(0.8F)),
                        .width = 800,
                        .align = engine::TextAlign::center,
                        .emboss = engine::Emboss{.highlight = engine::Color{1, 1, 1, 0.3F},
                                                 .shadow = engine::Color::grey(0.2F)}},
                       x, y);
    title.name = std::string(keyOf(key));
    return title;
}

engine::Button& FrontScene::button(engine::Group& parent, std::string label, ButtonFill fill,
                                   engine::Size size, std::function<void()> onRelease) {
    // The blue pair is the default, which is why the blue case below changes nothing. The light
    // fill is faint at rest but takes the solid blue when pressed.
    engine::Paint normal = buttonBlue;
    engine::Paint pressed = buttonBluePressed;
    switch (fill) {
        case ButtonFill::blue:
            break;
        case ButtonFill::dark:
            normal = engine::Color{0, 0, 0, 0.4F};
            pressed = engine::Color{0, 0, 0, 0.55F};
            break;
        case ButtonFill::grey:
            normal = engine::Color::grey(0.3F, 0.8F);
            pressed = engine::Color::grey(0.3F, 1);
            break;
        case ButtonFill::light:
            normal = engine::Color{1, 1, 1, 0.25F};
            pressed = buttonBluePressed;
            break;
    }
    auto& made =
        game.engine.newButton(parent, {.size = size,
                                       .fill = normal,
                                       .pressedFill = pressed,
                                       .strokeColor = engine::Color{1, 1, 1, 0.6F},
                                       .label = label,
                                       .labelStyle = {.font = "Georgia.ttf", .fontSize = 20, .fill = white},
                                       .onRelease = std::move(onRelease)});
    // The label was copied into the button's options above and is moved only now; moving it sooner
    // would leave either the caption or the name with unspecified content.
    made.name = std::move(label);
    return made;
}

// Makes the picture without a position and keeps it in back_, so the screen still has to place it.
// A second call would point back_ at the new picture.
engine::Picture& FrontScene::backButton(std::function<void()> action) {
    back_ = &game.engine.newPicture(view(), "images/hud/hud_btn_back.png");
    back_->name = "btnBack";
    onBegan(*back_, std::move(action));
    return *back_;
}

// Needs backButton to have run, because back_ starts as null and is used here unchecked.
void FrontScene::placeBackButton(double x, double y) const {
    back_->x = x;
    back_->y = y;
}

void FrontScene::leaveOnBackKeys(std::function<void()> action) {
    onKey([action = std::move(action)](const engine::KeyEvent& event) {
        // Other keys, and the release of these two, return false as not handled, so letting the
        // key go does not run the action a second time.
        if (event.phase != engine::KeyPhase::down || (event.name != "back" && event.name != "escape"))
            return false;
        action();
        return true;
    });
}

void FrontScene::onBegan(engine::DisplayObject& object, std::function<void()> action) {
    onTouch(object, [action = std::move(action)](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::began)
            action();
        // True for every phase, not just the beginning, so the moves and the end of a touch are
        // also claimed by this object.
        return true;
    });
}

void FrontScene::click() const {
    game.core.playSoundFX(Sound::menuButtonClick);
}

void FrontScene::logEvent(std::string_view category, std::string_view action) const {
    game.analytics.logEvent(category, action);
}

void FrontScene::open(const std::string& address) const {
    if (!address.empty())
        game.engine.machineSystem().openAddress(address);
}

// Icon n stands at first plus n steps: with first (100, 50) and step (60, 0) the third icon, n =
// 2, is at (220, 50). The order of the paths must match the Social enum, because socialIcon looks
// a picture up by the enum's value.
void FrontScene::socialIcons(engine::Point first, engine::Point step, double scale) {
    static constexpr std::array<const char*, 4> icons = {
        "images/buttons/btn_facebook.png", "images/buttons/btn_twitter.png",
        "images/buttons/btn_instagram.png", "images/buttons/btn_youtube.png"};
    for (std::size_t index = 0; index < icons.size(); ++index) {
        const double along = static_cast<double>(index);
        socials_[index] =
            &picture(view(), icons[index], first.x + step.x * along, first.y + step.y * along, scale);
    }
}

// Each handler keeps the category as a view, not a copy, so its characters must outlive the
// listeners; a string literal does.
void FrontScene::listenToSocials(std::string_view category) {
    for (Social social : allSocials)
        onBegan(socialIcon(social), [this, category, social] { openSocial(category, social); });
}

// The enum's value indexes both arrays, so their order must follow Social too. The press is logged
// and clicked before the page is opened, and so is reported even when the address is empty.
void FrontScene::openSocial(std::string_view category, Social social) const {
    const Addresses& addresses = game.build.addresses;
    static constexpr std::array<std::string_view, 4> events = {
        "Pressed Facebook button", "Pressed Twitter button", "Pressed Instagram button",
        "Pressed Youtube button"};
    const std::array<const std::string*, 4> pages = {&addresses.facebook, &addresses.twitter,
                                                     &addresses.instagram, &addresses.youtube};
    const auto index = static_cast<std::size_t>(social);
    logEvent(category, events.at(index));
    click();
    open(*pages.at(index));
}

// --- The overlook ---

namespace {
constexpr engine::Point waterPlace{768, 347};
constexpr engine::Point doorPlace{334, 222};
constexpr engine::Point telescopePlace{771, 215};
constexpr engine::Point dialsCentre{503, 364};
constexpr double skyY = 175;
// One round of the water is four fades in and one out, 5 x 450 ms = 2250 ms.
constexpr engine::Milliseconds waterStepTime{450};
constexpr engine::Milliseconds cloudDrift{200000};
// The waves are a faint bed under the menu, never louder than this share of the sound volume.
constexpr double ambienceShare = 0.08;
}  // namespace

// Places the layers from the sky forward, reading the saved steps once, so later progress does not
// show in an overlook already built. The door and telescope are placed even when not yet earned,
// at alpha 0.
Overlook::Overlook(Game& game, engine::Scope& owner, engine::Group& parent, OverlookForm form)
    : game_(game), owner_(owner) {
    engine::Engine& engine = game.engine;
    const Geometry& geometry = game.geometry;
    group_ = &parent.add<engine::Group>();
    group_->name = "overlook";
    const bool animated = form == OverlookForm::animated;
    auto place = [&](std::string_view path, double x, double y, double alpha) -> engine::Picture& {
        auto& picture = engine.newPicture(*group_, path);
        picture.name = std::string(path);
        picture.x = x;
        picture.y = y;
        picture.alpha = alpha;
        return picture;
    };
    place(overlookSky, geometry.centerX, skyY, 1);
    // In the still form clouds_ and the water frames stay null, and the later methods test for
    // that.
    if (animated) {
        clouds_ = &place(overlookClouds, 0, skyY, 0);
    }
    place(overlookView, geometry.centerX, geometry.centerY, 1);
    if (animated) {
        // Frames are indexed from 0 but their files are numbered from 1. They start at alpha 0 and
        // wait for waterStep to fade them in.
        for (int frame = 0; frame < 4; ++frame)
            water_[frame] = &place(
                "images/objects/obj_island_mountain_overlook_water_" + std::to_string(frame + 1) + ".jpg",
                waterPlace.x, waterPlace.y, 0);
        place(overlookDoor, doorPlace.x, doorPlace.y, game.steps.islandHouseFrontYardDoorOpen ? 1 : 0);
        place(overlookTelescope, telescopePlace.x, telescopePlace.y,
              game.steps.islandMountainOverlookTelescopePlaced ? 1 : 0);
    }
    const auto& angles = game.settings.puzzleIslandMountainOverlookSculpture;
    // The menu's view has no dials once the sculpture is solved; the ending's shows them upright.
    const bool dialsHidden = animated && game.steps.islandMountainOverlookSculpturePuzzleSolved;
    for (int dial = 0; dial < 3; ++dial) {
        auto& picture =
            place("images/objects/obj_island_mountain_overlook_dial_" + std::to_string(dial + 1) + ".png",
                  dialsCentre.x, dialsCentre.y, dialsHidden ? 0 : 1);
        // A dial without a saved angle stands at 0, so a list of two angles turns the first two
        // dials and leaves the third upright.
        picture.rotation =
            static_cast<std::size_t>(dial) < angles.size() ? angles[static_cast<std::size_t>(dial)] : 0;
    }
    // The group is shifted as a whole, which keeps the water, door and dials aligned with the
    // view.
    if (animated && game.device.isWide)
        group_->y = 60;
}

// Only one channel is remembered, so a second start should come after a stop; otherwise the first
// loop could no longer be faded or released.
void Overlook::startSounds() {
    ambienceChannel_ = game_.core.playSoundFX(Sound::ambienceWaves, engine::playForever, ambienceShare);
    if (ambienceChannel_ != 0) {
        // Kept from the effects while the menu is up; let go again when the menu leaves.
        game_.engine.audio().hold(ambienceChannel_);
        // The volume is set outright on the held channel: a sound volume of 0.5 gives 0.5 x 0.08 =
        // 0.04.
        game_.engine.audio().setVolume(ambienceChannel_,
                                       static_cast<float>(game_.settings.soundVolume * ambienceShare));
    }
    if (water_[0] != nullptr)
        waterStep(0);
}

// Each step starts the next from its tween's end, so the loop runs until stop cancels the tween.
// waterTween_ is replaced at every step because stop must reach the one now running.
void Overlook::waterStep(int step) {
    // Four frames fade in over each other, then the last fades to reveal the still picture.
    if (step < 4) {
        waterTween_ = owner_.tween(*water_[step], {.alpha = 1}, waterStepTime);
        waterTween_.then([this, step] { waterStep(step + 1); });
        return;
    }
    // By now the last frame is at full alpha in the same place, so the three before it can be
    // cleared at once without a visible jump. Left opaque, they would show through as the last one
    // fades.
    for (int frame = 0; frame < 3; ++frame) water_[frame]->alpha = 0;
    waterTween_ = owner_.tween(*water_[3], {.alpha = 0}, waterStepTime);
    waterTween_.then([this] { waterStep(0); });
}

// The clouds go back to x = 0 on every call, then make a single pass of 200 seconds that does not
// repeat. Only the drift is kept in cloudTween_, as the short fade needs no cancelling.
void Overlook::startClouds() {
    if (clouds_ == nullptr)
        return;
    clouds_->x = 0;
    owner_.tween(*clouds_, {.alpha = 1}, 100ms);
    cloudTween_ = owner_.tween(*clouds_, {.x = contentWidth}, cloudDrift);
}

// The water is cancelled first so that no further step is started while the screen leaves. The
// clouds halt where they are and fade out from there.
void Overlook::stop() {
    waterTween_.cancel();
    if (clouds_ != nullptr) {
        cloudTween_.cancel();
        owner_.tween(*clouds_, {.alpha = 0}, 100ms);
    }
    if (ambienceChannel_ != 0) {
        game_.core.fadeOutAudioChannel(ambienceChannel_, 400ms);
        game_.engine.audio().release(ambienceChannel_);
        // Zero means no channel, so calling stop again skips the fade and does not release the
        // channel twice.
        ambienceChannel_ = 0;
    }
}

}  // namespace velmoria::game::front
