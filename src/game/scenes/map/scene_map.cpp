// The world map: the chart under its fog, uncovered where the player has been, a glow where the
// player is, dragged, scrolled and zoomed, and a tap on a visited travel room carries the player there.
#include "game/scenes/map/scene_map.hpp"

#include <array>
#include <optional>

#include "game/game.hpp"
#include "game/scenes/map/chart.hpp"
#include "game/scenes/map/view.hpp"

namespace velmoria::game {

namespace {

using engine::Milliseconds;
using namespace std::chrono_literals;

// The six pieces of the chart, in two columns and three rows; every map picture has a pixel to a unit.
constexpr engine::Size chartPieceSize{mapWidth / 2, mapHeight / 3};
constexpr engine::Size maskSize{tileWidth, tileHeight};
constexpr engine::Size glowSize{340, 290};
constexpr engine::Size glowRingSize{300, 250};
constexpr double fogAlpha = 0.6;

constexpr double mapButtonShrunk = 0.4;
constexpr Milliseconds mapButtonTime = 400ms;
constexpr Milliseconds glowPulseHalf = 1000ms;
constexpr Milliseconds zoomTime = 200ms;
constexpr Milliseconds travelFade = 800ms;
constexpr Milliseconds travelFlashDelay = 200ms;
constexpr double zoomButtonScale = 0.5;
constexpr double zoomButtonSpacing = 85;

engine::TweenTo alphaTo(double alpha) {
    engine::TweenTo to;
    to.alpha = alpha;
    return to;
}

engine::TweenTo scaleTo(double scale) {
    engine::TweenTo to;
    to.xScale = to.yScale = scale;
    return to;
}

bool isClosingKey(const std::string& name) {
    return name == "back" || name == "escape" || name == "enter" || name == "numPadEnter";
}

class MapScene final : public engine::Scene {
public:
    explicit MapScene(Game& game) : Scene(game.engine), game_(game) {}

    void create(const engine::Parameters&) override {
        buildTable();
        buildLayer();
        buildButtons();
    }

    void show(engine::Phase phase) override {
        if (phase == engine::Phase::will) {
            pulseGlow();
            placeGlow();
            uncoverVisited();
            centreOnGlow();
            return;
        }
        tween(*mapButton_, scaleTo(1), mapButtonTime);
        onKey([this](const engine::KeyEvent& event) { return pressKey(event); });
        onWheel([this](const engine::WheelEvent& event) { return scroll(event); });
        onResize([this] { placeOnScreen(); });
        live_ = true;
    }

    void hide(engine::Phase phase) override {
        if (phase == engine::Phase::will)
            live_ = false;
    }

private:
    // --- Building ---

    // The chart lies on a dark table, which shows round it where a pan reaches its edge; it stays
    // put while the chart moves, and reaches past any screen's edges.
    void buildTable() {
        constexpr double reach = 8000;
        auto& table = view().add<engine::Rectangle>(reach, reach);
        table.name = "mapTable";
        table.fill = engine::Color{0.12f, 0.085f, 0.06f, 1};
        table.x = 512;
        table.y = 384;
    }

    void buildLayer() {
        const double scale = game_.settings.mapScale;
        layer_ = &view().add<engine::Group>();
        layer_->name = "mapLayer";
        layer_->xScale = layer_->yScale = scale;
        for (int piece = 1; piece <= 6; ++piece) {
            auto& picture =
                engine().newPicture(*layer_, "images/map/" + std::to_string(piece) + ".jpg", chartPieceSize);
            const int column = (piece - 1) % 2;
            const int row = (piece - 1) / 2;
            picture.x = chartPieceSize.width * (column + 0.5);
            picture.y = chartPieceSize.height * (row + 0.5);
        }
        for (int tile = 1; tile <= tileCount; ++tile) {
            const MapPoint centre = tileCentre(tile);
            engine::DisplayObject* fog = nullptr;
            if (tileKind(tile) == TileKind::room) {
                fog = &engine().newPicture(*layer_, "images/map/mask.png", maskSize);
            } else {
                auto& rectangle = layer_->add<engine::Rectangle>(tileWidth, tileHeight);
                rectangle.fill = engine::Color{0, 0, 0, 1};
                rectangle.alpha = fogAlpha;
                fog = &rectangle;
            }
            fog->x = centre.x;
            fog->y = centre.y;
            fog->name = "tile" + std::to_string(tile);
            tiles_[tile - 1] = fog;
        }
        glow_ = &engine().newPicture(*layer_, "images/map/glow.png", glowSize);
        glowRing_ = &engine().newPicture(*layer_, "images/map/glow2.png", glowRingSize);
        glow_->name = "glow";
        glowRing_->name = "glow2";
        glowRing_->xScale = glowRing_->yScale = 1.2;
        glow_->alpha = glowRing_->alpha = 0;
        layer_->addTouchListener([this](const engine::TouchEvent& event) { return dragMap(event); });
    }

    void buildButtons() {
        mapButtonGroup_ = &view().add<engine::Group>();
        engine().newPicture(*mapButtonGroup_, "images/hud/hud_bg_shadow_right.png").name = "objMapShadow";
        mapButton_ = &engine().newPicture(*mapButtonGroup_, "images/hud/hud_map.png");
        mapButton_->name = "btnMap";
        mapButton_->xScale = mapButton_->yScale = mapButtonShrunk;
        mapButton_->addTouchListener([this](const engine::TouchEvent& event) {
            if (event.phase == engine::TouchPhase::began && live_ && mapButton_->xScale == 1)
                closeByButton();
            return true;
        });

        zoomButtons_ = &view().add<engine::Group>();
        zoomButtons_->name = "groupBtnZoom";
        zoomIn_ = &engine().newPicture(*zoomButtons_, "images/map/btn_zoom_in.png");
        zoomOut_ = &engine().newPicture(*zoomButtons_, "images/map/btn_zoom_out.png");
        zoomIn_->name = "btnZoomIn";
        zoomOut_->name = "btnZoomOut";
        zoomOut_->x = zoomButtonSpacing;
        for (engine::Picture* button : {zoomIn_, zoomOut_}) button->xScale = button->yScale = zoomButtonScale;
        const ZoomButtonLook look = zoomButtonLook(game_.settings.mapScale);
        zoomIn_->alpha = look.zoomInAlpha;
        zoomOut_->alpha = look.zoomOutAlpha;
        zoomIn_->addTouchListener(
            [this](const engine::TouchEvent& event) { return zoomTouched(event, Zoom::in); });
        zoomOut_->addTouchListener(
            [this](const engine::TouchEvent& event) { return zoomTouched(event, Zoom::out); });
        placeOnScreen();
    }

    // The map button stands where the display's own map button stood, the zoom buttons at the lower
    // left; after a resize the limits follow the new top edge, and the layer stays where it is.
    void placeOnScreen() {
        const Geometry& screen = game_.geometry;
        mapButtonGroup_->x = screen.screenRight - 45;
        mapButtonGroup_->y = screen.screenBottom - 50;
        zoomButtons_->x = screen.screenLeft + 55;
        zoomButtons_->y = screen.screenBottom - 50;
        limits_ = PanLimits::of(game_.settings.mapScale, screen.screenTop);
    }

    // --- Before it shows ---

    void pulseGlow() {
        for (engine::Picture* glow : {glow_, glowRing_}) tween(*glow, alphaTo(1), glowPulseHalf);
        after(glowPulseHalf, [this] {
            for (engine::Picture* glow : {glow_, glowRing_}) tween(*glow, alphaTo(0), glowPulseHalf);
            after(glowPulseHalf, [this] { pulseGlow(); });
        });
    }

    // On the room of the resume point, or of the room a close-up belongs to; anywhere else (a screen
    // the table does not know) the map's top-left corner.
    void placeGlow() {
        const MapRoom* room = mapRoomOfScene(game_.settings.currentScene);
        glowPoint_ = room ? tileCentre(room->roomTile) : MapPoint{0, 0};
        for (engine::Picture* glow : {glow_, glowRing_}) {
            glow->x = glowPoint_.x;
            glow->y = glowPoint_.y;
        }
    }

    void uncoverVisited() {
        for (int tile : uncoveredTiles([this](std::string_view key) { return isVisited(key); }))
            tiles_[tile - 1]->alpha = 0;
    }

    void centreOnGlow() {
        const MapPlacement placement = centredOn(glowPoint_, game_.settings.mapScale, limits_);
        layer_->x = placement.x;
        layer_->y = placement.y;
        centre_ = glowPoint_;
    }

    bool isVisited(std::string_view key) const { return game_.mapScenes.contains(std::string(key)); }

    // --- Moving the map ---

    bool dragMap(const engine::TouchEvent& event) {
        const ContentPoint point = event.point;
        switch (event.phase) {
            case engine::TouchPhase::began:
                // One finger moves the map; a second one that lands meanwhile is ignored.
                if (!live_ || drag_)
                    return true;
                drag_ = Drag{event.id, {point.x - layer_->x, point.y - layer_->y}, point};
                setFocus(*layer_, event.id);
                return true;
            case engine::TouchPhase::moved:
                if (drag_ && drag_->touch == event.id) {
                    layer_->x = limits_.holdX(point.x - drag_->offset.x);
                    layer_->y = limits_.holdY(point.y - drag_->offset.y);
                }
                return true;
            case engine::TouchPhase::ended:
            case engine::TouchPhase::cancelled:
                if (drag_ && drag_->touch == event.id)
                    endDrag(event);
                return true;
        }
        return true;
    }

    void endDrag(const engine::TouchEvent& event) {
        const Drag drag = *drag_;
        drag_.reset();
        engine().releaseFocus(event.id);
        // The centre follows the finger's whole travel, also where the limits held the map back.
        const double scale = game_.settings.mapScale;
        centre_.x += (drag.start.x - event.point.x) / scale;
        centre_.y += (drag.start.y - event.point.y) / scale;
        // A touch taken away by the system is no tap the player made.
        if (event.phase == engine::TouchPhase::ended && live_ && isTap(drag.start, event.point))
            travelFrom(event.point);
    }

    // The wheel pans too, and the point at the centre moves with the map, so that a zoom step after
    // it centres on what the player scrolled to rather than on where the map first opened.
    bool scroll(const engine::WheelEvent& event) {
        if (!live_ || (event.scrollX == 0 && event.scrollY == 0))
            return false;
        const double oldX = layer_->x;
        const double oldY = layer_->y;
        layer_->x = limits_.holdX(layer_->x - event.scrollX * wheelPanFactor);
        layer_->y = limits_.holdY(layer_->y - event.scrollY * wheelPanFactor);
        const double scale = game_.settings.mapScale;
        centre_.x -= (layer_->x - oldX) / scale;
        centre_.y -= (layer_->y - oldY) / scale;
        return false;
    }

    bool zoomTouched(const engine::TouchEvent& event, Zoom zoom) {
        if (event.phase != engine::TouchPhase::began || !live_ || zoomBusy_)
            return true;
        const std::optional<double> scale = zoomedScale(game_.settings.mapScale, zoom);
        if (!scale)
            return true;
        zoomBusy_ = true;
        const ZoomButtonLook look = zoomButtonLook(*scale);
        zoomIn_->alpha = look.zoomInAlpha;
        zoomOut_->alpha = look.zoomOutAlpha;
        game_.settings.mapScale = *scale;
        game_.core.saveSettings();
        limits_ = PanLimits::of(*scale, game_.geometry.screenTop);
        const MapPlacement target = centredOn(centre_, *scale, limits_);
        engine().schedule().cancelTweens(*layer_);
        // The flag belongs to this visit: leaving mid-step ends the tween, and must not leave the
        // buttons dead on every later visit.
        engine::TweenTo to = scaleTo(*scale);
        to.x = target.x;
        to.y = target.y;
        tween(*layer_, to, zoomTime).then([this] { zoomBusy_ = false; });
        return true;
    }

    // --- Leaving ---

    bool pressKey(const engine::KeyEvent& event) {
        if (event.phase != engine::KeyPhase::down || !isClosingKey(event.name))
            return false;
        // Once the player is on the way out (fast travel above all), a key must not turn back to the old
        // room while the new room's music is already on its way.
        if (live_)
            closeToResumePoint();
        return true;
    }

    void closeByButton() {
        engine().schedule().cancelTweens(*mapButton_);
        tween(*mapButton_, scaleTo(mapButtonShrunk), mapButtonTime);
        closeToResumePoint();
    }

    void closeToResumePoint() {
        live_ = false;
        game_.core.playSoundFX(Sound::mapOpen, 0, 0.3);
        game_.core.fadeToScene(game_.settings.currentScene);
    }

    void travelFrom(ContentPoint tap) {
        const MapPlacement placement{layer_->x, layer_->y, layer_->xScale};
        const TravelRoom* travel =
            travelRoomAt(tap, placement, [this](std::string_view key) { return isVisited(key); });
        if (!travel)
            return;
        const std::string destination = travel->room().scene();
        // A place marked visited in a save from a game with more areas than this one is left alone.
        if (!engine().scenes().isDefined(destination))
            return;
        live_ = false;
        for (engine::Picture* button : {zoomIn_, zoomOut_, mapButton_}) button->alpha = 0;
        game_.core.playSoundFX(Sound::button3);
        game_.core.playSoundFX(Sound::mapOpen, 0, 0.3);
        for (Soundtrack soundtrack : allSoundtracks) game_.core.fadeOutAudio(soundtrack);
        after(travelFlashDelay, [this] { game_.core.playSoundFX(Sound::flash1); });
        game_.core.playAudioDelay(travel->music);
        game_.core.fadeWhiteToScene(destination, travelFade);
    }

    struct Drag {
        engine::TouchId touch;
        ContentPoint offset;  // from the layer's position to the finger
        ContentPoint start;
    };

    Game& game_;
    engine::Group* layer_ = nullptr;
    std::array<engine::DisplayObject*, tileCount> tiles_{};
    engine::Picture* glow_ = nullptr;
    engine::Picture* glowRing_ = nullptr;
    engine::Group* mapButtonGroup_ = nullptr;
    engine::Picture* mapButton_ = nullptr;
    engine::Group* zoomButtons_ = nullptr;
    engine::Picture* zoomIn_ = nullptr;
    engine::Picture* zoomOut_ = nullptr;

    PanLimits limits_;
    MapPoint glowPoint_;
    // The map point a zoom step brings to the centre of the screen.
    MapPoint centre_;
    std::optional<Drag> drag_;
    bool zoomBusy_ = false;
    // On screen and not being left: touches, keys and the wheel act.
    bool live_ = false;
};

}  // namespace

void defineMapScenes(Game& game) {
    game.engine.scenes().define(std::string(mapSceneName),
                                [&game] { return std::make_unique<MapScene>(game); });
}

}  // namespace velmoria::game
