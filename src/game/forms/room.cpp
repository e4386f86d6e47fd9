// The room form: how every scene is built, restored, recorded, touched and left.
#include "game/forms/room.hpp"

#include <utility>

namespace velmoria::game {

using engine::Milliseconds;
using namespace std::chrono_literals;

namespace {

// The places file the studio writes beside a scene's pictures: the scene's name less "scene_".
std::string placesPath(std::string_view sceneName) {
    constexpr std::string_view prefix = "scene_";
    // A scene named "scene_attic" reads images/places/attic.json; a name without the prefix is
    // used whole. background() does not strip it, so the picture and the places file of one scene
    // carry different stems.
    if (sceneName.starts_with(prefix))
        sceneName.remove_prefix(prefix.size());
    return "images/places/" + std::string(sceneName) + ".json";
}

// The content area in units. Pictures with no studio box are centred on it, at (512, 384).
constexpr engine::Size fullScreen{1024, 768};

}  // namespace

// SceneInfo holds string views, so the name, music and map key passed in must outlive the room;
// string literals do. room_ stays null until create() runs, so nothing may build or call room()
// before then.
Room::Room(Game& owner, SceneInfo info)
    : engine::Scene(owner.engine), game(owner), steps(owner.steps), settings(owner.settings), info_(info) {}

void Room::create(const engine::Parameters&) {
    // A places file that is missing or does not parse is no error: places_ stays empty, picture()
    // falls back to natural size at the centre, and edge() to its strip. It must be read before
    // build(), which looks the boxes up.
    if (auto text = engine().assets().read(placesPath(info_.name)))
        if (auto read = Places::parse(*text))
            places_ = std::move(*read);
    room_ = &view().add<engine::Group>();
    build();
}

void Room::show(engine::Phase phase) {
    if (phase == engine::Phase::will) {
        // The steps are applied before the parts start, so a part's willShow() finds the pictures
        // already in their restored state.
        restore();
        for (auto& part : parts_) part->willShow();
        return;
    }
    // From here on is the second phase. The parts hear didShow() before arrived(), so a part first
    // added in arrived(), as loopSound() may do, gets neither call for this showing and has to be
    // started by hand.
    onScreen_ = true;
    for (auto& part : parts_) part->didShow();
    if (info_.fastTravelTooltip)
        game.core.showFastTravelTooltip(info_.fastTravelTooltip);
    arrived();
    game.core.saveCurrentScene(info_.name, info_.music);
    if (!info_.mapKey.empty())
        game.core.updateMap(info_.mapKey);
    // Worked out after arrived(), which may already have called go() or begun a sequence; setting
    // it true outright would let touches start a second departure. A link that does not leave the
    // scene still makes the room live, and it is the switched-off areas that keep touches from it.
    live_ = departure_ == Departure::none;
    // A cut-scene, or a solve that began on arrival, keeps the display away until it ends.
    if (linkRunning_ || isLocked())
        return;
    // Whatever way the last scene was left, mid-sequence or not, the satchel and the map come
    // back here, and no popup stays barred by a chain that never reached its end. Only once the
    // fade that brought the player in has counted its change, though: a solve that held popups
    // back on its way here, for the change it hands this room, keeps them away from that change.
    after(Milliseconds{0}, [this] { game.preventPopups = false; });
    game.hud.showControls(Fade::atOnce);
    game.hud.show();
}

void Room::hide(engine::Phase phase) {
    if (phase != engine::Phase::will)
        return;
    // Both flags drop before leaving() and the parts' hidden(), so whatever those run already sees
    // a room that takes no touches or keys.
    live_ = false;
    onScreen_ = false;
    leaving();
    for (auto& part : parts_) part->hidden();
    if (leftMessage() == LeftMessage::putAway)
        game.message.hide();
}

void Room::onBackKey(std::function<void()> action) {
    onKey([this, action = std::move(action)](const engine::KeyEvent& event) {
        // Only the key going down counts, and only while the room is live; otherwise false reports
        // the key as not handled. The dialog and the maker are asked before the action, and each
        // uses up the whole key press, so closing one never also leaves the room.
        if (!isLive() || event.phase != engine::KeyPhase::down ||
            (event.name != "back" && event.name != "escape"))
            return false;
        if (game.hintDialog.key(event))
            return true;
        // Acting under an open maker would change the room out of the card the player is making.
        if (game.postcard.isMakerOpen()) {
            game.postcard.closeMaker(Fade::gently);
            return true;
        }
        action();
        return true;
    });
}

// Both pointers must be set, as continueControl() does; a default-made control has nothing to
// return.
engine::DisplayObject& ContinueControl::shown() const {
    if (english)
        return *picture;
    return *label;
}

void ContinueControl::hide() {
    // Both are cleared whatever the language, so the caller need not know which one was showing.
    picture->alpha = 0;
    label->alpha = 0;
}

void ContinueControl::place(engine::Point at) {
    picture->x = label->x = at.x;
    picture->y = label->y = at.y;
}

// --- Building ---

engine::Picture& Room::background() {
    const std::string stem = "images/scenes/" + std::string(info_.name);
    // The .png is preferred when it exists; otherwise the .jpg is taken without checking for it.
    // Either is stretched to the full 1024 by 768, whatever its own size.
    const bool hasSky = engine().assets().exists(stem + ".png");
    auto& picture = engine().newPicture(*room_, stem + (hasSky ? ".png" : ".jpg"), fullScreen);
    picture.x = fullScreen.width / 2;
    picture.y = fullScreen.height / 2;
    return picture;
}

engine::Picture& Room::picture(const std::string& path, Start start) {
    engine::Picture* made = nullptr;
    // A listed picture takes both its size and its centre from the studio's box, so a box of
    // another shape than the file stretches it. Only an unlisted one needs naturalSize().
    if (auto box = places_.picture(path)) {
        made = &engine().newPicture(*room_, path, {box->width, box->height});
        const auto centre = centreOf(*box);
        made->x = centre.x;
        made->y = centre.y;
    } else {
        made = &engine().newPicture(*room_, path, naturalSize(path));
        made->x = fullScreen.width / 2;
        made->y = fullScreen.height / 2;
    }
    made->name = path;
    setShown(*made, start == Start::shown);
    return *made;
}

engine::Size Room::naturalSize(std::string_view path) const {
    const auto units = engine().pictureUnits(path);
    // A picture whose size is unknown stops the build with the path in the exception, rather than
    // being drawn at a made-up size.
    if (!units)
        throw engine::MissingAsset(std::string(path));
    return *units;
}

// The places file is not consulted, even if it lists this path: the size is the picture's own and
// the centre is the caller's.
engine::Picture& Room::pictureAt(const std::string& path, engine::Point centre, Start start) {
    auto& made = engine().newPicture(*room_, path, naturalSize(path));
    made.x = centre.x;
    made.y = centre.y;
    made.name = path;
    setShown(made, start == Start::shown);
    return made;
}

namespace {

std::string itemPicturePath(const engine::Assets& assets, std::string_view id) {
    // For the id "rope" this gives images/items/item_rope.png if that exists, else item_rope.jpg.
    const std::string stem = "images/items/item_" + std::string(id);
    return assets.exists(stem + ".png") ? stem + ".png" : stem + ".jpg";
}

}  // namespace

ContinueControl Room::continueControl(engine::Point at, std::function<void()> action) {
    ContinueControl made;
    made.english = !game.core.langNotEnglish();
    made.picture = &pictureAt("images/buttons/btn_continue_story.png", at, Start::hidden);
    made.picture->name = "btnContinueStory";
    made.label =
        &engine().newText(*room_, game.core.getLangText(Text::btnContinue),
                          {.font = "GeorgiaBold.ttf",
                           .fontSize = 50,
                           .fill = engine::Color::bytes(148, 56, 4),
                           .align = engine::TextAlign::center,
                           .emboss = engine::Emboss{.highlight = engine::Color{1, 0.95F, 0.85F, 0.8F},
                                                    .shadow = engine::Color{0, 0, 0, 0.6F}}});
    made.label->name = "btnContinue";
    made.label->alpha = 0;
    made.place(at);
    // The action is copied for the picture and moved only for the label, the last to need it;
    // moving it first would leave the label with an empty function.
    onTouch(*made.picture, action);
    onTouch(*made.label, std::move(action));
    return made;
}

engine::Picture& Room::item(std::string id, Start start) {
    auto& made = picture(itemPicturePath(engine().assets(), id), start);
    // Replaces the path that picture() set as the name with the bare id. The move has to come
    // after the path is made from the id.
    made.name = std::move(id);
    return made;
}

engine::Picture& Room::itemAt(std::string id, engine::Point centre, Start start) {
    auto& made = pictureAt(itemPicturePath(engine().assets(), id), centre, start);
    made.name = std::move(id);
    return made;
}

engine::Group& Room::group(engine::Point at) {
    auto& made = room_->add<engine::Group>();
    made.x = at.x;
    made.y = at.y;
    return made;
}

engine::Picture& Room::pictureIn(engine::Group& into, const std::string& path, engine::Point centre,
                                 Start start) {
    auto& made = engine().newPicture(into, path);
    made.x = centre.x;
    made.y = centre.y;
    made.name = path;
    setShown(made, start == Start::shown);
    return made;
}

engine::Group& Room::miniature(engine::Point centre, double scale) {
    auto& made = group(centre);
    // The group is scaled, not its pictures, so their positions shrink too: at a scale of 0.25 a
    // piece placed at (100, 0) in the group appears 25 units right of the centre.
    made.xScale = made.yScale = scale;
    made.name = "miniature";
    return made;
}

engine::Sprite& Room::sprite(const std::string& sheet, engine::Size frameSize, int frameCount,
                             engine::FrameSequence sequence, Start start) {
    // The sheet is cut in its own pixels, and the frames drawn at their size in units.
    const double perUnit = engine::pixelsPerUnit(sheet);
    // With 2 pixels to the unit, a frame of 100 by 80 units is cut as 200 by 160 pixels and then
    // scaled by 0.5, back to 100 by 80. Code that resizes the sprite later must multiply this
    // scale, not replace it with 1.
    const engine::Size framePixels{frameSize.width * perUnit, frameSize.height * perUnit};
    auto& made = engine().newSprite(*room_, engine().frameSheet(sheet, framePixels, frameCount), sequence);
    made.xScale = made.yScale = 1 / perUnit;
    // Only the centre of the box is used; the drawn size comes from frameSize. Without a box the
    // sprite stands at the centre of the content area.
    auto box = places_.picture(sheet);
    const auto centre = box ? centreOf(*box) : engine::Point{fullScreen.width / 2, fullScreen.height / 2};
    made.x = centre.x;
    made.y = centre.y;
    made.name = sheet;
    setShown(made, start == Start::shown);
    return made;
}

engine::Rectangle& Room::area(std::string_view boxName, std::function<void()> onTouchAction) {
    const auto box = places_.box(boxName);
    // A name the studio's file lacks does not fail: the area is made from a default box. edge()
    // therefore checks for the box first, so that it can use its strip instead.
    auto& made = areaAt(box.value_or(engine::Box{}), std::move(onTouchAction));
    made.name = std::string(boxName);
    return made;
}

engine::Rectangle& Room::areaAt(engine::Box box, std::function<void()> onTouchAction, double tilt) {
    return areaCentredAt(centreOf(box), {box.width, box.height}, std::move(onTouchAction), tilt);
}

engine::Rectangle& Room::areaCentredAt(engine::Point centre, engine::Size size,
                                       std::function<void()> onTouchAction, double tilt) {
    auto& made = room_->add<engine::Rectangle>(size.width, size.height);
    made.x = centre.x;
    made.y = centre.y;
    made.rotation = tilt;
    made.alpha = 0;
    // An object at alpha 0 would otherwise take no touches. The same flag is what setAreasLive()
    // and setLive() switch to turn an area off.
    made.isHitTestable = true;
    // Kept as a handle, so an area removed later is seen as empty instead of being touched after
    // it is gone. The list only grows, which keeps its indices in step with areaWasLive_.
    areas_.emplace_back(made);
    // An empty action leaves the area without a listener, for areas that get theirs later through
    // door(), stairs() or onDrag().
    if (onTouchAction)
        onTouch(made, std::move(onTouchAction));
    return made;
}

void Room::onTouch(engine::DisplayObject& object, std::function<void()> action) {
    object.addTouchListener([this, action = std::move(action)](const engine::TouchEvent& event) {
        // Touches act only while the room is on screen and not being left; a tap is the
        // beginning of a touch, and it reaches nothing below.
        if (event.phase != engine::TouchPhase::began || !live_)
            return false;
        action();
        return true;
    });
}

void Room::onDrag(engine::DisplayObject& object, Drag drag) {
    object.addTouchListener([this, &object, drag = std::move(drag)](const engine::TouchEvent& event) {
        switch (event.phase) {
            case engine::TouchPhase::began:
                if (!live_)
                    return false;
                // Focus ties the rest of this touch to the object, so its moves and its end arrive
                // even when the finger has slid off it.
                setFocus(object, event.id);
                if (drag.began)
                    drag.began(event.point);
                return true;
            case engine::TouchPhase::moved:
                // Neither a move nor an end checks live_: a drag begun before the room started to
                // be left still gets its end. Any of the three callbacks may be empty.
                if (drag.moved)
                    drag.moved(event.point);
                return true;
            case engine::TouchPhase::ended:
            case engine::TouchPhase::cancelled:
                if (drag.ended)
                    drag.ended(event.point);
                return true;
        }
        return false;
    });
}

// --- The shared idioms ---

void Room::door(engine::Rectangle& doorArea, bool& step, engine::DisplayObject& doorPicture, DoorPicture kind,
                std::function<void()> walkThrough) {
    // The step and the picture are held by reference and must outlive the area's listener. The
    // first tap sets the step at once, not when the 400 ms fade is over, so a second tap during
    // the fade already walks through.
    onTouch(doorArea, [this, &step, &doorPicture, kind, walkThrough = std::move(walkThrough)] {
        if (step)
            return walkThrough();
        sound(Sound::doorOpen, 0.5);
        if (kind == DoorPicture::closedFadesOut)
            fadeOut(doorPicture, 400ms);
        else
            fadeIn(doorPicture, 400ms);
        reach(step);
    });
}

engine::Rectangle& Room::edge(Side side, std::string_view neighbour, std::string_view boxName,
                              std::optional<Way> way) {
    // A left edge brings the neighbour in from the left, a right edge from the right.
    const Way leave = way.value_or(side == Side::left ? Way::slideRight : Way::slideLeft);
    // The neighbour's name is copied, because the view passed in may be gone by the time the edge
    // is touched.
    auto walk = [this, leave, neighbour = std::string(neighbour)] { go(leave, neighbour); };
    if (!boxName.empty() && places_.box(boxName))
        return area(boxName, std::move(walk));
    constexpr double edgeWidth = 90;
    // The strip follows the visible screen, not the content area: with a right screen edge at 1100
    // it covers 1010 to 1100 across and 100 to 660 down.
    const double left = side == Side::left ? game.geometry.screenLeft : game.geometry.screenRight - edgeWidth;
    auto& made = areaAt({left, 100, edgeWidth, 560}, std::move(walk));
    made.name = side == Side::left ? "leftEdge" : "rightEdge";
    return made;
}

void Room::stairs(engine::Rectangle& stairsArea, Floor floor, std::string_view destination) {
    // The upper room comes in from the top, the lower one from below.
    const Way way = floor == Floor::up ? Way::slideDown : Way::slideUp;
    onTouch(stairsArea, [this, way, destination = std::string(destination)] {
        walk(Footsteps::soft, way, destination, 0.5);
    });
}

void Room::pickup(engine::Picture& itemPicture, bool& step, Text text, std::function<void()> then) {
    onTouch(itemPicture, [this, &itemPicture, &step, text, then = std::move(then)] {
        take(itemPicture, step, text);
        if (then)
            then();
    });
}

void Room::pickupWhen(std::function<bool()> takeable, engine::Picture& itemPicture, bool& step, Text text) {
    onTouch(itemPicture, [this, &itemPicture, &step, text, takeable = std::move(takeable)] {
        if (takeable())
            take(itemPicture, step, text);
    });
}

void Room::take(engine::Picture& itemPicture, bool& step, Text text) {
    say(text);
    // The item is saved before its step: a stop between the two leaves the item in the
    // satchel, and the picture comes back hidden only once the step is saved too.
    game.inventory.addItemToInventory(itemPicture);
    reach(step);
}

// The effect is called at once and not stored. With the right item in hand it runs; with another,
// the wrong-item line is said unless placeText was asked for; with an empty hand it is always the
// place's text.
void Room::useItem(std::string_view id, const std::function<void()>& effect, Text placeText,
                   OtherItems others) {
    if (holding(id))
        return effect();
    if (holdingAnything() && others == OtherItems::wrongItemLine)
        return wrongItem();
    say(placeText);
}

bool Room::holding(std::string_view id) const {
    return game.inventory.currentSelectedItem == id;
}

bool Room::holdingAnything() const {
    return !game.inventory.currentSelectedItem.empty();
}

void Room::spend(bool& step, std::string_view id) {
    reach(step);
    game.inventory.removeItemFromInventory(id);
}

void Room::reach(bool& step) {
    // The step must be one of the game's own saved steps; a local bool would change but not be
    // written by saveSteps().
    step = true;
    game.core.saveSteps();
}

void Room::say(Text text) {
    game.message.show(game.core.getLangText(text));
}

void Room::say(Text text, Milliseconds time) {
    game.message.show(game.core.getLangText(text), time);
}

void Room::wrongItem() {
    game.message.wrongItem();
}

void Room::sound(Sound name, double factor, int loops) {
    // playSoundFX takes the loops before the factor, the reverse of this method. Swapped arguments
    // would still compile, since the numbers convert silently.
    game.core.playSoundFX(name, loops, factor);
}

void Room::loopSound(Sound name, double factor, Milliseconds fadeOutTime) {
    // The loop is made once and reused, so later calls with another sound do not pile up parts.
    // The fade time is set again below because the options count only when the loop is made.
    if (loop_ == nullptr)
        loop_ = &ambienceLoop(name, factor, {.begin = Begin::whenAsked, .fadeOutTime = fadeOutTime});
    loop_->setFadeOutTime(fadeOutTime);
    loop_->start(name, factor);
}

void Room::stopLoopSound(Milliseconds fadeOutTime) {
    if (loop_ != nullptr)
        loop_->stop(fadeOutTime);
}

// --- Outdoors ---

AmbienceLoop& Room::ambienceLoop(Sound name, double factor, AmbienceOptions options) {
    return addPart<AmbienceLoop>(game, name, factor, options);
}

void Room::randomBirdCall() {
    addPart<RandomBirdCall>(*this, game);
}

DriftingClouds& Room::driftingClouds(Clouds colour, double y) {
    return addPart<DriftingClouds>(*this, *room_, colour, y);
}

WaterShimmer& Room::waterShimmer(const std::vector<std::string>& framePaths, Milliseconds stepTime,
                                 ShimmerOrder order, Begin begin) {
    std::vector<engine::Picture*> frames;
    // The frames keep the order of the paths given. The shimmer gets plain pointers; the pictures
    // themselves belong to the room's group.
    for (const auto& path : framePaths) frames.push_back(&picture(path, Start::hidden));
    return addPart<WaterShimmer>(*this, std::move(frames), stepTime, order, begin);
}

TimeWarpPortal& Room::timeWarp(PortalPlace place) {
    return addPart<TimeWarpPortal>(*this, *room_, place);
}

engine::Rectangle& Room::timeWarpHome() {
    auto& made = areaCentredAt(arrivalPortalAreaCentre, arrivalPortalAreaSize, [this] {
        // go() would refuse a second touch anyway, but only after the harp had sounded again.
        // walk() and walkInto() check first for the same reason, with their footsteps.
        if (isLeaving())
            return;
        // At twice the sound volume, so that at half volume or more the harp sounds at full.
        sound(Sound::harp1, 2);
        go(Way::fadeWhite, hubRoom, 800ms, Soundtrack::puzzle);
    });
    made.name = "timeWarp";
    return made;
}

PerchedBirds& Room::perchedBirds(PerchedBirdsLayout layout) {
    // The listeners below keep this reference. It stays good as more parts are added, because
    // parts_ holds pointers and growing it does not move the part itself.
    auto& birds = addPart<PerchedBirds>(*this, game, *room_, std::string(info_.name), std::move(layout));
    // A bird is no way out and no puzzle: it takes its touch also while a cut-scene has the room's
    // areas off, for as long as the room is on screen.
    for (std::size_t bird = 0; bird < birds.count(); ++bird)
        birds.perched(bird).addTouchListener([this, &birds](const engine::TouchEvent& event) {
            if (event.phase != engine::TouchPhase::began || !onScreen_)
                return false;
            birds.flyOff();
            return true;
        });
    return birds;
}

// --- Walking ---

void Room::footsteps(Footsteps ground, double factor) {
    sound(footstepSound(ground, game.random), factor);
}

void Room::walk(Footsteps ground, Way way, std::string_view scene, double factor) {
    if (isLeaving())
        return;
    footsteps(ground, factor);
    go(way, scene);
}

void Room::walkInto(Footsteps ground, std::string_view scene, engine::Point focus, double scale,
                    double factor) {
    if (isLeaving())
        return;
    footsteps(ground, factor);
    zoomInto(scene, focus, scale);
}

engine::Tween Room::fadeIn(engine::DisplayObject& object, Milliseconds time, double to) {
    return tween(object, {.alpha = to}, time);
}

engine::Tween Room::fadeOut(engine::DisplayObject& object, Milliseconds time) {
    return tween(object, {.alpha = 0.0}, time);
}

// --- Leaving ---

namespace {

void change(Game& game, Way way, std::string_view scene, Milliseconds time) {
    const bool isFade = way == Way::fade || way == Way::fadeWhite;
    // Zero stands for the way's own time, so an instant change cannot be asked for: a slide given
    // 0 takes 850 ms, while a white fade given 800 ms keeps 800. A new fading way must be added to
    // isFade, or it gets the time of a slide.
    if (time == 0ms)
        time = isFade ? 400ms : 850ms;
    switch (way) {
        case Way::fade:
            game.core.fadeToScene(scene, time);
            break;
        case Way::fadeWhite:
            game.core.fadeWhiteToScene(scene, time);
            break;
        case Way::slideLeft:
            game.core.slideLeftToScene(scene, time);
            break;
        case Way::slideRight:
            game.core.slideRightToScene(scene, time);
            break;
        case Way::slideUp:
            game.core.slideUpToScene(scene, time);
            break;
        case Way::slideDown:
            game.core.slideDownToScene(scene, time);
            break;
    }
}

}  // namespace

void Room::go(Way way, std::string_view scene, Milliseconds time) {
    if (departure_ != Departure::none)
        return;
    // Marked before the change is asked for, so anything that runs during the call already finds
    // the room being left. The first request wins; later ones are dropped, not queued.
    departure_ = Departure::changing;
    live_ = false;
    change(game, way, scene, time);
}

void Room::go(Way way, std::string_view scene, Milliseconds time, Soundtrack soundtrack) {
    // Checked here as well as in the shorter go(), because the music is swapped first: a refused
    // touch would otherwise fade this room's soundtrack and change nothing else.
    if (departure_ != Departure::none)
        return;
    swapSoundtrack(soundtrack);
    go(way, scene, time);
}

void Room::swapSoundtrack(Soundtrack soundtrack) {
    // What fades is the soundtrack named by the room's own music type, not whatever happens to be
    // playing.
    game.core.fadeOutAudio(soundtrackFor(info_.music));
    game.core.playAudioDelay(soundtrack);
}

void Room::zoomInto(std::string_view scene, engine::Point focus, double scale) {
    if (departure_ != Departure::none)
        return;
    departure_ = Departure::changing;
    live_ = false;
    game.core.zoomFadeToScene(scene, focus.x, focus.y, *room_, scale);
}

void Room::zoomIntoPuzzle(std::string_view scene, engine::Point focus, double scale) {
    if (departure_ != Departure::none)
        return;
    swapSoundtrack(Soundtrack::puzzle);
    zoomInto(scene, focus, scale);
}

void Room::beginSequenceToScene(LinkLock lockKind) {
    if (lockKind == LinkLock::lockRoom)
        lock();
    // From here go() and the zooms refuse, and finishSequence() is what still gets through. The
    // earlier state is not looked at, so call this before any change has started.
    // LinkLock::lockAreas locks nothing here; only lockRoom does.
    departure_ = Departure::sequence;
    live_ = false;
}

void Room::finishSequence(Way way, std::string_view scene, Milliseconds time) {
    // Only a change already under way refuses. A sequence passes, which go() would not allow, and
    // so does a room where no sequence was begun.
    if (departure_ == Departure::changing)
        return;
    departure_ = Departure::changing;
    live_ = false;
    change(game, way, scene, time);
}

void Room::finishSequence(Way way, std::string_view scene, Milliseconds time, Soundtrack soundtrack) {
    if (departure_ == Departure::changing)
        return;
    swapSoundtrack(soundtrack);
    finishSequence(way, scene, time);
}

// --- Cut-scenes ---

void Room::setAreasLive(bool live) {
    if (!live) {
        // Each area's state is noted before it is switched off: with areas on, off, on, the record
        // is true, false, true, and switching back leaves the second one off. A removed area is
        // noted as false to keep the places aligned.
        areaWasLive_.clear();
        for (auto& handle : areas_) {
            areaWasLive_.push_back(handle && handle->isHitTestable);
            if (handle)
                handle->isHitTestable = false;
        }
        return;
    }
    // Areas built since the record was taken lie beyond its end and are left as they are. A
    // setLive() made on a recorded area in the meantime is overwritten here.
    for (std::size_t index = 0; index < areas_.size() && index < areaWasLive_.size(); ++index)
        if (areas_[index])
            areas_[index]->isHitTestable = areaWasLive_[index];
}

void Room::lock() {
    // A second pass would record areas that are already off, and unlock() would then restore them
    // as off.
    if (locked_)
        return;
    locked_ = true;
    game.hud.hide();
    setAreasLive(false);
}

void Room::unlock() {
    // Without a matching lock() nothing happens, so a stray call neither brings the display back
    // nor applies an old record of the areas.
    if (!locked_)
        return;
    locked_ = false;
    setAreasLive(true);
    game.hud.show();
}

void Room::playLink(bool& ownStep, LinkLock lockKind, const std::function<void()>& sequence) {
    reach(ownStep);
    if (lockKind == LinkLock::lockRoom) {
        // Played after a restart, the link finds the display as the room left it; in unbroken
        // play the scene before had hidden it, and a live map button would let the player leave
        // half-way.
        linkRunning_ = true;
        lock();
    } else if (lockKind == LinkLock::lockAreas) {
        // Set in the two locking cases so that show() returns before bringing the display back;
        // for that the link has to start from arrived(). A liveRoom link leaves it false, and the
        // display comes up as usual.
        linkRunning_ = true;
        setAreasLive(false);
    }
    sequence();
}

}  // namespace velmoria::game
