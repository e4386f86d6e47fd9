// Postcards: the dialog on the satchel bar, the maker over the room, saving and sharing, and the
// gallery's file operations. A name is listed only once its PNG has been written, and the saved alert
// comes only when the photo library took the copy too.
#include "game/lib/postcard.hpp"

#include <algorithm>
#include <ctime>

#include "game/game.hpp"
#include "game/lib/popup.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Runs a dialog that is built once and shown by its alpha, and a maker layer that is built anew
// for each card. The maker moves the live room view into groupPostcard, shrinks it, then adds
// greeting and buttons; closing it hands the room back to its old parent. Sharing and saving from
// the maker both go through saveCard(), which captures that group to a PNG and lists its name,
// while the gallery's operations work from a file name alone. A non-null card_ means the maker is
// open, and most entry points test it first.
const engine::Color gold = engine::Color::bytes(224, 202, 118);
const engine::Color white{1, 1, 1, 1};
const engine::Color black{0, 0, 0, 1};
const engine::Paint silver = engine::Paint::gradient(white, engine::Color::grey(0.8F));
constexpr int greetingCount = 6;
// greetingNumber counts from 1 and picks from this table, so greetingCount has to grow with it.
constexpr Text greetings[greetingCount] = {Text::postcardGreeting1, Text::postcardGreeting2,
                                           Text::postcardGreeting3, Text::postcardGreeting4,
                                           Text::postcardGreeting5, Text::postcardGreeting6};

bool began(const engine::TouchEvent& event) {
    return event.phase == engine::TouchPhase::began;
}

}  // namespace

LocalTime LocalTime::fromSecondsSinceEpoch(std::int64_t seconds) {
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    // The C library counts years from 1900 and months from 0, so 126 and 2 become 2026 and 3.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// The gallery's share, save and delete leave a file alone when its name fails isPostcardFileName,
// so a change of form here has to agree with that check.
std::string postcardFileName(const LocalTime& time) {
    return "postcard_" + std::to_string(time.year) + "-" + std::to_string(time.month) + "-" +
           std::to_string(time.day) + "_" + std::to_string(time.hour) + "." + std::to_string(time.minute) +
           "." + std::to_string(time.second) + ".png";
}

// --- The dialog ---

void Postcard::buildDialog(engine::Group& stage) {
    engine::Engine& engine = game_.engine;
    const Geometry& geometry = game_.geometry;
    groupPostcardDialog = &stage.add<engine::Group>();
    groupPostcardDialog->name = "groupPostcardDialog";
    groupPostcardDialog->alpha = 0;
    engine::Group& dialog = *groupPostcardDialog;

    // The veil goes in first, so that the panel and the buttons lie above it and get their touches
    // before it takes them.
    popup::veil(dialog, geometry, 0.7).name = "postcardDialogBg";
    auto& panel = dialog.add<engine::RoundedRectangle>(800, 400, 15);
    panel.name = "postcardDialogTextBg";
    panel.fill = black;
    panel.alpha = 0.5;
    panel.strokeColor = white;
    panel.strokeWidth = 2;
    panel.x = geometry.centerX;
    panel.y = geometry.centerY;

    // The texts start out empty. refreshDialog() finds them by these names and fills them, so a
    // name changed here must change there too.
    auto addText = [&](const char* name, engine::TextStyle style, double x, double y) {
        style.align = engine::TextAlign::center;
        auto& text = engine.newText(dialog, "", style);
        text.name = name;
        text.x = x;
        text.y = y;
        return &text;
    };
    addText("postcardDialogHeaderText",
            {.font = "GeorgiaBold.ttf", .fontSize = 50, .fill = silver, .width = 750}, geometry.centerX, 240);
    addText("postcardDialogText", {.font = "Georgia.ttf", .fontSize = 28, .fill = gold, .width = 750},
            geometry.centerX, 320);

    auto& create = engine.newPicture(dialog, "images/hud/hud_btn_postcard_large.png");
    create.name = "postcardBtnAdd";
    create.xScale = create.yScale = 0.7;
    create.x = geometry.centerX - 120;
    create.y = 440;
    auto& plus = engine.newPicture(dialog, "images/buttons/btn_add.png");
    plus.name = "postcardBtnAddIcon";
    plus.xScale = plus.yScale = 0.5;
    // The picture's size is taken before scaling, so half of width times 0.7 leads from its centre
    // to its edge. A picture 200 wide gives 70, and the plus sits 8 inside that, at 62. The count
    // bubble further down is placed the same way, at the upper corner.
    plus.x = create.x + create.width() * 0.7 / 2 - 8;
    plus.y = create.y + create.height() * 0.7 / 2 - 8;
    addText("postcardBtnAddText", {.font = "Georgia.ttf", .fontSize = 14, .fill = white}, create.x, 520);
    create.addTouchListener([this](const engine::TouchEvent& event) {
        if (!began(event))
            return true;
        // The dialog goes at once, and the cancel keeps a fade in that is still running from
        // bringing it back over the maker. With no current scene there is no room to picture, and
        // the dialog just closes.
        groupPostcardDialog->alpha = 0;
        dialogFade_.cancel();
        if (engine::Scene* room = game_.engine.scenes().current())
            newPostcard(room->view());
        return true;
    });

    engine::Picture* top = nullptr;
    // The pile is laid from the most turned card to the upright one, which ends on top and alone
    // gets the listener. The names count down with the angle: 30 gives postcardBtnAll3, 15 gives 2
    // and 0 gives 1.
    for (double turn : {30.0, 15.0, 0.0}) {
        auto& card = engine.newPicture(dialog, "images/hud/hud_btn_postcard_large.png");
        card.name = "postcardBtnAll" + std::to_string(static_cast<int>(turn / 15) + 1);
        card.xScale = card.yScale = 0.7;
        card.rotation = turn;
        card.x = geometry.centerX + 120;
        card.y = 440;
        top = &card;
    }
    top->addTouchListener([this](const engine::TouchEvent& event) {
        if (!began(event))
            return true;
        game_.core.playSoundFX(Sound::menuButtonClick);
        // With no cards yet the player gets an alert and the dialog stays open; the gallery is
        // entered only with something to show.
        if (game_.postcards.empty()) {
            game_.engine.alert(game_.core.getLangText(Text::postcardNoPostcards), "",
                               {{game_.core.getLangText(Text::btnOkay)}}, [](std::size_t) {});
            return true;
        }
        game_.hud.hide();
        game_.core.fadeToScene("scene_postcards");
        dialogFade_.cancel();
        groupPostcardDialog->alpha = 0;
        return true;
    });
    auto& bubble = dialog.add<engine::Circle>(19);
    bubble.name = "postcardBtnAllCountBubble";
    bubble.fill = engine::Color::bytes(72, 155, 224);
    bubble.x = top->x + top->width() * 0.7 / 2 - 6;
    bubble.y = top->y - top->height() * 0.7 / 2 + 6;
    addText("postcardBtnAllCountText", {.font = "system", .fontSize = 18, .fill = white}, bubble.x, bubble.y);
    addText("postcardBtnAllText", {.font = "Georgia.ttf", .fontSize = 14, .fill = white}, top->x, 520);

    auto& close = engine.newPicture(dialog, "images/hud/hud_btn_close.png");
    close.name = "btnPostcardDialogClose";
    close.xScale = close.yScale = 0.7;
    close.x = geometry.centerX + 390;
    close.y = geometry.centerY - 190;
    close.addTouchListener([this](const engine::TouchEvent& event) {
        if (began(event)) {
            game_.core.playSoundFX(Sound::menuButtonClick);
            dialogFade_.cancel();
            // Opening and closing share dialogFade_, so each cancels the other's fade and the two
            // never pull at the alpha together.
            dialogFade_ = game_.engine.gameScope().tween(*groupPostcardDialog, {.alpha = 0}, 500ms);
        }
        return true;
    });

    // Registered on the game's scope together with the dialog, so building the dialog a second
    // time would make onSystem() answer each event twice.
    game_.engine.gameScope().onSystem([this](engine::SystemEvent event) { onSystem(event); });
}

void Postcard::refreshDialog() {
    engine::Group& dialog = *groupPostcardDialog;
    // The found object is cast and used without a check, so each name must belong to a text that
    // buildDialog() made.
    auto setText = [&](const char* name, std::string text) {
        static_cast<engine::Text*>(dialog.find(name))->setText(std::move(text));
    };
    Core& core = game_.core;
    setText("postcardDialogHeaderText", core.getLangText(Text::postcardDialogHeader));
    setText("postcardDialogText", core.getLangText(Text::postcardDialogText));
    setText("postcardBtnAddText", core.getLangText(Text::postcardButtonCreatePostcard));
    setText("postcardBtnAllText", core.getLangText(Text::postcardButtonMyPostcards));
    setText("postcardBtnAllCountText", std::to_string(game_.postcards.size()));
    // An empty gallery shows neither the bubble nor a zero in it.
    const double shown = game_.postcards.empty() ? 0 : 1;
    dialog.find("postcardBtnAllCountBubble")->alpha = shown;
    dialog.find("postcardBtnAllCountText")->alpha = shown;
}

bool Postcard::openDialog() {
    game_.analytics.logEvent("Satchel", "Pressed postcard icon");
    game_.core.playSoundFX(Sound::menuButtonClick);
    // Filled anew at each opening, so the words follow the current language and the count follows
    // cards made or deleted since.
    refreshDialog();
    dialogFade_.cancel();
    dialogFade_ = game_.engine.gameScope().tween(*groupPostcardDialog, {.alpha = 1}, 500ms);
    return true;
}

// --- The maker ---

bool Postcard::newPostcard(engine::Group& view) {
    engine::Engine& engine = game_.engine;
    engine::Scope& scope = engine.gameScope();
    const Geometry& geometry = game_.geometry;
    // An open maker is closed without a fade because its room must be home before view.parent() is
    // read below. If the same view were still inside the old card, the old card's group would be
    // noted as its home.
    if (card_ != nullptr)
        closeMaker(Fade::atOnce);

    card_ = &engine.stage().add<engine::Group>();
    card_->name = "postcardMaker";
    veil_ = &popup::veil(*card_, geometry, 0.8);
    veil_->name = "postcardVeil";
    groupPostcard = &card_->add<engine::Group>();
    groupPostcard->name = "groupPostcard";

    // The room itself, as it stands on screen, is laid into the card and shrunk with it; it goes
    // back to its scene when the maker closes.
    roomHolder_ = &groupPostcard->add<engine::Group>();
    roomHolder_->name = "postcardPicture";
    // The holder sits at the screen's centre and the inner group is shifted back by as much, so
    // the room does not move at first and then shrinks towards the centre. With a centre x of 500,
    // a room point at 100 lies at -400 in the holder; at scale 0.5 it shows at 500 - 200 = 300.
    roomHolder_->x = geometry.centerX;
    roomHolder_->y = geometry.centerY;
    auto& inner = roomHolder_->add<engine::Group>();
    inner.x = -geometry.centerX;
    inner.y = -geometry.centerY;
    // Clipped to the visible screen, so scenery that hangs over the edges does not come into sight
    // as the room shrinks.
    inner.clip =
        engine::Box{geometry.screenLeft, geometry.screenTop, geometry.screenWidth, geometry.visibleHeight()};
    // Parent and index are noted before adopt(), which changes the parent. They are what puts the
    // room back in the same place among its siblings.
    roomHome_ = view.parent();
    roomHomeIndex_ = roomHome_ != nullptr ? roomHome_->indexOf(view).value_or(0) : 0;
    // Held through a handle, and closeMaker() and destroy() test it for null before moving the
    // room back.
    room_ = engine::Handle<engine::Group>(view);
    inner.adopt(view);
    // Added after the room, so it lies above it and takes the taps that would otherwise reach the
    // room's own objects. It is invisible, and isHitTestable keeps it touchable at alpha 0.
    cardTouch_ = &roomHolder_->add<engine::Rectangle>(geometry.screenWidth, geometry.visibleHeight());
    cardTouch_->name = "postcardPictureTouch";
    cardTouch_->alpha = 0;
    cardTouch_->isHitTestable = true;
    // Stays false until showMakerControls() is done. A tap during the shrinking would otherwise
    // write to greeting labels that this card does not have yet.
    greetingReady_ = false;
    greetingNumber = 1;
    cardTouch_->addTouchListener([this](const engine::TouchEvent& event) {
        if (began(event) && greetingReady_)
            changeGreeting();
        return true;
    });

    game_.hud.hide();
    game_.core.playSoundFX(Sound::bling1);
    // One scale for both axes keeps the room's proportions: a screen 1000 wide gives 760 / 1000 =
    // 0.76.
    const double scale = cardWidth / geometry.screenWidth;
    scope.tween(*roomHolder_, {.xScale = scale, .yScale = scale}, 200ms).then([this] {
        showMakerControls();
    });
    return true;
}

void Postcard::showMakerControls() {
    engine::Engine& engine = game_.engine;
    engine::Scope& scope = engine.gameScope();
    const Geometry& geometry = game_.geometry;
    Core& core = game_.core;
    // The edges of the shrunken card, from the same ratio as its scale. A visible area of 1000 by
    // 600 gives a height of 600 * 760 / 1000 = 456, so the top lies 228 above the centre and the
    // bottom 228 below.
    const double height = geometry.visibleHeight() * cardWidth / geometry.screenWidth;
    const double top = geometry.centerY - height / 2;
    const double bottom = geometry.centerY + height / 2;
    const double left = geometry.centerX - cardWidth / 2;
    const double right = geometry.centerX + cardWidth / 2;

    auto& back = engine.newPicture(*card_, "images/hud/hud_btn_back.png");
    back.name = "postcardBtnBack";
    const bool wide = game_.device.isWide;
    back.xScale = back.yScale = wide ? 0.6 : 0.7;
    back.x = geometry.screenLeft + (wide ? 85 : 70);
    back.y = geometry.screenTop + (wide ? 50 : 70);
    back.addTouchListener([this](const engine::TouchEvent& event) {
        if (began(event))
            closeMaker(Fade::gently);
        return true;
    });

    // On this build the share button and its caption are still made but kept invisible, so the
    // code below can use them without asking. shareFile() refuses the same build.
    const bool appleDesktop = game_.build.store == Store::apple && game_.build.desktop;
    shareButton_ = &engine.newPicture(*card_, "images/buttons/btn_share.png");
    shareButton_->name = "postcardBtnShare";
    shareButton_->x = right + 60;
    shareButton_->y = geometry.centerY - 80;
    shareButton_->isVisible = !appleDesktop;
    // Phases other than the first are swallowed without acting, and touchBtnShare() itself returns
    // true, so the touch goes no further in either case.
    shareButton_->addTouchListener(
        [this](const engine::TouchEvent& event) { return !began(event) || touchBtnShare(); });
    saveButton_ = &engine.newPicture(*card_, "images/buttons/btn_save.png");
    saveButton_->name = "postcardBtnSave";
    saveButton_->x = right + 60;
    saveButton_->y = geometry.centerY;
    saveButton_->addTouchListener([this](const engine::TouchEvent& event) {
        return !began(event) || touchSavePostcardToDevicePhotos();
    });
    for (auto* button : {shareButton_, saveButton_}) button->xScale = button->yScale = 0.5;

    // The parent decides whether a text ends up in the picture: saveCard() captures groupPostcard,
    // so the greeting goes there, while the hint and the caption go on card_ beside the buttons.
    // Each label starts at alpha 0 and has to join fadeIns to be seen.
    auto addEmbossed = [&](engine::Group& parent, const char* name, std::string text, double size,
                           double width, double x, double y) {
        auto& label = engine.newText(parent, std::move(text),
                                     {.font = "GeorgiaBold.ttf",
                                      .fontSize = size,
                                      .fill = white,
                                      .width = width,
                                      .align = engine::TextAlign::center,
                                      .emboss = engine::Emboss{.highlight = black, .shadow = black}});
        label.name = name;
        label.x = x;
        label.y = y;
        label.alpha = 0;
        return &label;
    };
    auto* tapHint =
        addEmbossed(*card_, "postcardTapHint", core.getLangText(Text::postcardTapToChangeGreeting), 16, 710,
                    geometry.centerX, top - 30);
    auto* shareText =
        addEmbossed(*card_, "shareWithFriendsText", core.getLangText(Text::postcardShareWithFriends), 16, 100,
                    right + 60, geometry.centerY - 160);
    shareText->isVisible = !appleDesktop;

    // Made before the greeting so that it lies under it, 2 to the right and 2 down.
    greetingShadow_ = &engine.newText(*groupPostcard, "",
                                      {.font = "GeorgiaBold.ttf",
                                       .fontSize = 47,
                                       .fill = black,
                                       .width = 740,
                                       .align = engine::TextAlign::center});
    greetingShadow_->name = "postcardGreetingShadow";
    greetingShadow_->x = geometry.centerX + 2;
    greetingShadow_->y = top + 52;
    greetingShadow_->alpha = 0;
    greeting_ = addEmbossed(*groupPostcard, "postcardGreeting", "", 47, 740, geometry.centerX, top + 50);
    // Needs both labels to exist, as it writes the same words to each.
    setGreeting();

    std::vector<engine::DisplayObject*> fadeIns{tapHint, shareText, greetingShadow_, greeting_};
    // The title and the logo belong to the front end's pictures; a card is still made without them.
    if (engine.assets().exists("images/objects_core/obj_main_menu_title.png")) {
        auto& title = engine.newPicture(*groupPostcard, "images/objects_core/obj_main_menu_title.png");
        title.name = "postcardTitle";
        title.xScale = title.yScale = 0.3;
        title.x = geometry.centerX;
        title.y = bottom - 75;
        title.alpha = 0;
        fadeIns.push_back(&title);
    }
    if (engine.assets().exists("images/objects_core/launch_logo.png")) {
        auto& logo = engine.newPicture(*groupPostcard, "images/objects_core/launch_logo.png");
        logo.name = "postcardLogo";
        logo.xScale = logo.yScale = 0.2;
        // Anchored by its lower left corner, so the logo keeps 40 from the card's left and bottom
        // edges whatever its size.
        logo.anchorX = 0;
        logo.anchorY = 1;
        logo.x = left + 40;
        logo.y = bottom - 40;
        logo.alpha = 0;
        fadeIns.push_back(&logo);
    }
    for (auto* object : fadeIns) scope.tween(*object, {.alpha = 1}, 200ms);

    // The last layer on card_, so once shown it covers the buttons and its veil stops their
    // touches. It lies outside groupPostcard and therefore stays out of the PNG.
    postcardLoadingIndicator = &card_->add<engine::Group>();
    postcardLoadingIndicator->name = "postcardLoadingIndicator";
    postcardLoadingIndicator->alpha = 0;
    popup::veil(*postcardLoadingIndicator, geometry, 0.8);
    auto& loading = engine.newText(
        *postcardLoadingIndicator, core.getLangText(Text::loading),
        {.font = "Georgia.ttf", .fontSize = 30, .fill = white, .align = engine::TextAlign::center});
    loading.x = geometry.centerX;
    loading.y = geometry.centerY;
    // Set last, when the greeting and its shadow are in place for a tap to change.
    greetingReady_ = true;
}

void Postcard::setGreeting() {
    const std::string text = game_.core.getLangText(greetings[greetingNumber - 1]);
    greeting_->setText(text);
    greetingShadow_->setText(text);
}

void Postcard::changeGreeting() {
    // Steps through 1 to 6 and round again: 1 % 6 + 1 is 2, and 6 % 6 + 1 is 1. The labels must
    // already exist, since setGreeting() writes to them unchecked.
    greetingNumber = greetingNumber % greetingCount + 1;
    setGreeting();
}

void Postcard::closeMaker(Fade fade) {
    // A second tap on the back button during the fade ends here, with no sound and no second
    // return of the room.
    if (card_ == nullptr)
        return;
    game_.core.playSoundFX(Sound::menuButtonClick);
    // From here the maker's buttons and card answer nothing; its layer only fades away.
    engine::Group* maker = card_;
    // Cleared before the fade and not after it, because these pointers are what the share, save
    // and capture methods test. The local `maker` keeps the layer within reach of `finish`.
    card_ = nullptr;
    groupPostcard = nullptr;
    postcardLoadingIndicator = nullptr;
    greetingReady_ = false;
    auto finish = [this, maker] {
        // The room must leave the layer before removeSelf(), or it would go with it. The index is
        // held to the present number of siblings, in case some have gone: a noted 5 with 3 left
        // inserts at 3, the end.
        if (engine::Group* room = room_.get(); room != nullptr && roomHome_ != nullptr) {
            auto released = room->parent()->release(*room);
            roomHome_->insertAt(std::min(roomHomeIndex_, roomHome_->count()), std::move(released));
        }
        room_ = {};
        maker->removeSelf();
    };
    // A gentle close returns the room only after the 200 ms fade. At once means `finish` has run
    // before this method returns, which newPostcard() relies on.
    if (fade == Fade::gently)
        game_.engine.gameScope().tween(*maker, {.alpha = 0}, 200ms).then(finish);
    else
        finish();
    game_.hud.show();
}

void Postcard::destroy() {
    // Does the same return of the room as closeMaker(), but with no tween, no click and no call to
    // the HUD.
    if (card_ == nullptr)
        return;
    if (engine::Group* room = room_.get(); room != nullptr && roomHome_ != nullptr)
        roomHome_->insertAt(std::min(roomHomeIndex_, roomHome_->count()), room->parent()->release(*room));
    room_ = {};
    card_->removeSelf();
    card_ = nullptr;
    groupPostcard = nullptr;
    postcardLoadingIndicator = nullptr;
}

void Postcard::onSystem(engine::SystemEvent event) {
    const bool android = game_.build.store == Store::google || game_.build.store == Store::amazon;
    // Coming back to the app on Android closes the maker. That also takes down the loading layer,
    // which shareFile() leaves up there after a successful capture.
    if (event == engine::SystemEvent::resume && android && card_ != nullptr)
        closeMaker(Fade::atOnce);
}

// --- Saving and sharing ---

bool Postcard::guardOpen(Guarded button) {
    // The enum's value is the index, so a new Guarded entry needs a wider guardClosed_.
    auto index = static_cast<std::size_t>(button);
    if (guardClosed_[index])
        return false;
    // The first tap shuts its own button's guard for 2000 ms: of taps at 0, 1500 and 2100 ms, the
    // second is refused and the third passes. The other three guards are not touched.
    guardClosed_[index] = true;
    game_.engine.gameScope().after(repeatGuard, [this, index] { guardClosed_[index] = false; });
    return true;
}

std::optional<std::string> Postcard::saveCard() {
    // Without an open maker there is nothing to capture, and callers get the same empty result as
    // for a failed write.
    if (groupPostcard == nullptr)
        return std::nullopt;
    const std::string name =
        postcardFileName(LocalTime::fromSecondsSinceEpoch(game_.engine.machineSystem().secondsSinceEpoch()));
    if (!game_.engine.capturePng(*groupPostcard, engine::Folder::documents, name))
        return std::nullopt;
    // Every successful call adds a name, so a card that is shared and later also saved appears
    // twice in the gallery.
    game_.postcards.push_back(name);
    game_.core.save(Table::postcards);
    return name;
}

void Postcard::showSavedAlert(bool saved) {
    Core& core = game_.core;
    std::string title =
        core.getLangText(saved ? Text::postcardAlertSavedHeading : Text::postcardAlertNotSavedHeading);
    std::string message =
        core.getLangText(saved ? Text::postcardAlertSavedText : Text::postcardAlertNotSavedText);
    // The extra desktop words are joined to the success message alone.
    if (saved && game_.build.desktop)
        message += core.getLangText(Text::postcardAlertSavedDesktopText);
    game_.engine.alert(std::move(title), std::move(message), {{core.getLangText(Text::btnOkay)}},
                       [](std::size_t) {});
}

void Postcard::shareFile(std::string fileName, bool fromMaker) {
    engine::System& system = game_.engine.machineSystem();
    const bool appleDesktop = game_.build.store == Store::apple && game_.build.desktop;
    // Tested before any capture, so a device that cannot share gets the alert and no new card is
    // written or listed.
    if (appleDesktop || !system.canShowShareSheet()) {
        game_.analytics.logEvent("Postcard Error", "Not able to find Activity or Social app to share");
        Core& core = game_.core;
        game_.engine.alert(core.getLangText(Text::postcardAlertNotAbleToShareHeading),
                           core.getLangText(Text::postcardAlertNotAbleToShareText),
                           {{core.getLangText(Text::btnOkay)}}, [](std::size_t) {});
        return;
    }
    if (fromMaker) {
        const bool android = game_.build.store == Store::google || game_.build.store == Store::amazon;
        if (android && postcardLoadingIndicator != nullptr)
            postcardLoadingIndicator->alpha = 1;
        // From the maker the name passed in is ignored and the freshly written card is shared. If
        // the capture fails, the loading layer is hidden again so that the maker can still be used
        // after the alert.
        auto saved = saveCard();
        if (!saved) {
            if (postcardLoadingIndicator != nullptr)
                postcardLoadingIndicator->alpha = 0;
            showSavedAlert(false);
            return;
        }
        fileName = *saved;
    }
    // The share runs 100 ms later, so the lambda holds its own copy of the name; the parameter is
    // gone by then.
    game_.engine.gameScope().after(
        100ms, [this, fileName] { game_.engine.machineSystem().share(engine::Folder::documents, fileName); });
}

bool Postcard::touchBtnShare() {
    // card_ is tested first, so a tap on a closing maker does not use up the guard.
    if (card_ == nullptr || !guardOpen(Guarded::makerShare))
        return true;
    game_.analytics.logEvent("Postcard Create", "Shared");
    game_.core.playSoundFX(Sound::menuButtonClick);
    shareFile({}, true);
    return true;
}

bool Postcard::touchSavePostcardToDevicePhotos() {
    if (card_ == nullptr || !guardOpen(Guarded::makerSave))
        return true;
    game_.analytics.logEvent("Postcard Create", "Saved to device");
    game_.core.playSoundFX(Sound::menuButtonClick);
    auto saved = saveCard();
    // The photo library is asked only once a file exists, and `*saved` is not read otherwise. If
    // the library refuses the copy, the alert says not saved although the card stays in the
    // gallery.
    const bool copied = saved && game_.engine.machineSystem().savePictureToPhotoLibrary(
                                     engine::Folder::documents, *saved) == engine::ServiceResult::done;
    showSavedAlert(copied);
    return true;
}

bool Postcard::tapBtnShare(const std::string& fileName) {
    if (!guardOpen(Guarded::galleryShare))
        return true;
    game_.analytics.logEvent("Postcard Manage", "Shared");
    game_.core.playSoundFX(Sound::menuButtonClick);
    // A name of another form ends here without a share or an alert; the guard has closed and the
    // click has sounded all the same.
    if (isPostcardFileName(fileName))
        shareFile(fileName, false);
    return true;
}

bool Postcard::tapSavePostcardFileToDevicePhotos(const std::string& fileName) {
    if (!guardOpen(Guarded::gallerySave))
        return true;
    game_.analytics.logEvent("Postcard Manage", "Saved to device");
    game_.core.playSoundFX(Sound::menuButtonClick);
    // The checks run in order and stop at the first failure, so a name of another form never
    // reaches the disk. The read serves to prove that the file is there; a missing one leads to
    // the not saved alert.
    const bool copied = isPostcardFileName(fileName) &&
                        game_.engine.files().read(engine::Folder::documents, fileName).has_value() &&
                        game_.engine.machineSystem().savePictureToPhotoLibrary(
                            engine::Folder::documents, fileName) == engine::ServiceResult::done;
    showSavedAlert(copied);
    return true;
}

void Postcard::deletePostcard(const std::string& fileName) {
    Postcards& postcards = game_.postcards;
    // An empty list is not saved again. Otherwise std::erase drops every entry equal to the name,
    // and the list is stored before the file goes, so a stop in between leaves an unlisted file
    // and not a listed name without one.
    if (!postcards.empty()) {
        std::erase(postcards, fileName);
        game_.core.save(Table::postcards);
    }
    if (isPostcardFileName(fileName))
        game_.engine.files().remove(engine::Folder::documents, fileName);
}

}  // namespace velmoria::game
