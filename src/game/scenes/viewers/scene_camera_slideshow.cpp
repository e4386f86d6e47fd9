// The camera's photo viewer: the clue photos taken so far, one at a time on the camera's screen,
// stepped through with wrap-around; it reopens on the photo last shown, also in a later run.
#include <string>
#include <vector>

#include "game/scenes/viewers/viewer.hpp"
#include "game/scenes/viewers/viewers.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Stacks the photos on top of one another in list order and keeps those up to the shown one opaque
// and the rest clear, so the topmost opaque photo is the one the player sees. create() builds the
// fixed parts, the will phase of show() adds the photos, and the later phase attaches the
// listeners. A touch on either area goes to step(), which settles a running fade, starts the next
// one, moves shown_ and saves it. shown_ counts from 1 while photos_ is indexed from 0, hence the
// photo - 1 throughout.
class SceneCameraSlideshow final : public Viewer {
public:
    using Viewer::Viewer;

    void create(const engine::Parameters&) override {
        engine::Engine& engine = game_.engine;
        const Geometry& geometry = game_.geometry;
        screen_ = &view().add<engine::Group>();
        auto& background = engine.newPicture(*screen_, "images/scenes_core/scene_camera_slideshow.jpg");
        background.x = geometry.centerX;
        background.y = geometry.centerY;
        noImages_ = &engine.newPicture(*screen_, "images/camera/obj_camera_no_images.png");
        noImages_->name = "noImages";
        noImages_->x = 357;
        noImages_->y = 412;
        // Clear until flashNoImages() fades it in; settle() leaves it alone, as it is not among
        // photos_.
        noImages_->alpha = 0;
        counter_ = &engine.newText(*screen_, "",
                                   {.font = "systemBold",
                                    .fontSize = 20,
                                    .fill = engine::Color{1, 1, 1, 1},
                                    .width = 200,
                                    .align = engine::TextAlign::left});
        counter_->name = "slideCounter";
        counter_->x = 190;
        counter_->y = 605;
        next_ = &area("nextArea", 945);
        previous_ = &area("previousArea", 802);

        // Added to the view and not to screen_, so the shift of screen_ on a wide device does not
        // move it.
        close_ = &engine.newPicture(view(), "images/hud/hud_btn_close.png");
        close_->name = "btnClose";
        const bool wide = game_.device.isWide;
        close_->xScale = close_->yScale = wide ? 0.7 : 0.8;
        if (wide)
            screen_->y = -30;
        placeClose();
    }

    void show(engine::Phase phase) override {
        if (phase == engine::Phase::will) {
            layOutPhotos();
            return;
        }
        leaveOnTouch(*close_);
        onTouch(*next_, [this](const engine::TouchEvent& event) {
            // Only the press steps, so one touch moves one photo; the other phases are still
            // consumed.
            if (event.phase == engine::TouchPhase::began)
                step(+1);
            return true;
        });
        onTouch(*previous_, [this](const engine::TouchEvent& event) {
            if (event.phase == engine::TouchPhase::began)
                step(-1);
            return true;
        });
        listenForLeavingKeys();
        onResize([this] { placeClose(); });
    }

private:
    engine::Rectangle& area(const char* name, double x) {
        auto& touchArea = screen_->add<engine::Rectangle>(100, 100);
        touchArea.name = name;
        touchArea.x = x;
        touchArea.y = 592;
        touchArea.alpha = 0;
        // The rectangle is fully clear, so it is marked to take touches all the same.
        touchArea.isHitTestable = true;
        return touchArea;
    }

    void placeClose() {
        close_->x = game_.geometry.screenRight - (game_.device.isWide ? 85 : 70);
        close_->y = game_.geometry.screenTop + 70;
    }

    int count() const { return static_cast<int>(photos_.size()); }

    void layOutPhotos() {
        const Slideshow& slideshow = game_.slideshow;
        // With no photos the counter keeps its empty text, and step() stops at its own count
        // check.
        if (slideshow.empty())
            return;
        for (const std::string& id : slideshow) {
            auto& photo = game_.engine.newPicture(*screen_, "images/camera/slideshow/" + id + ".jpg");
            photo.name = id;
            photo.x = 359;
            photo.y = 416;
            photo.alpha = 0;
            photos_.push_back(&photo);
        }
        photos_.front()->alpha = 1;
        // The photos have just been added above these two and would otherwise cover them.
        noImages_->toFront();
        counter_->toFront();
        const auto remembered = game_.settings.cameraSlideNumber;
        // A saved 3 with five photos makes photos 1 to 3 opaque and the counter read "3 / 5". A
        // saved 7 with five photos is ignored, and the first photo shows.
        if (remembered && *remembered > 1 && *remembered <= count()) {
            shown_ = *remembered;
            for (int photo = 2; photo <= shown_; ++photo) photos_[photo - 1]->alpha = 1;
        }
        showCounter();
    }

    void showCounter() { counter_->setText(std::to_string(shown_) + " / " + std::to_string(count())); }

    // Lands every photo on the alpha the shown slide gives it, cutting short a fade a quick touch
    // has overtaken: the photos up to the shown one are opaque, the rest clear.
    void settle() {
        for (int photo = 1; photo <= count(); ++photo) {
            engine::Picture& picture = *photos_[photo - 1];
            game_.engine.schedule().cancelTweens(picture);
            picture.alpha = photo <= shown_ ? 1 : 0;
        }
    }

    void fade(int photo, double alpha) { tween(*photos_[photo - 1], {.alpha = alpha}, 300ms); }

    void step(int direction) {
        game_.core.playSoundFX(Sound::selectItem, 0, 0.5);
        const int n = count();
        if (n == 0)
            return;
        if (n == 1) {
            flashNoImages();
            return;
        }
        // Must run before shown_ changes, since it lands the photos on the slide the last step
        // reached; the fades below start from that state.
        settle();
        if (direction > 0) {
            if (shown_ == n) {
                // Wrapping forward from 4 of 4, photos 2 and 3 are cleared at once, unseen behind
                // the opaque fourth; as that one fades, photo 1 appears and not photo 3.
                for (int photo = 2; photo < n; ++photo) photos_[photo - 1]->alpha = 0;
                fade(n, 0);
                shown_ = 1;
            } else {
                fade(shown_ + 1, 1);
                ++shown_;
            }
        } else {
            if (shown_ == 1) {
                // The last photo comes in over the first; the ones between are filled in behind it.
                tween(*photos_[n - 1], {.alpha = 1}, 300ms).then([this, n] {
                    // Filling these in any sooner would show them through the last photo while it
                    // is still half clear.
                    for (int photo = 2; photo < n; ++photo) photos_[photo - 1]->alpha = 1;
                });
                shown_ = n;
            } else {
                // The photo before is already opaque underneath, so fading this one out is enough
                // to reveal it.
                fade(shown_, 0);
                --shown_;
            }
        }
        showCounter();
        game_.settings.cameraSlideNumber = shown_;
        game_.core.saveSettings();
    }

    void flashNoImages() {
        tween(*noImages_, {.alpha = 1}, 200ms);
        after(3000ms, [this] { tween(*noImages_, {.alpha = 0}, 1500ms); });
    }

    engine::Group* screen_ = nullptr;
    engine::Picture* noImages_ = nullptr;
    engine::Text* counter_ = nullptr;
    engine::Rectangle* next_ = nullptr;
    engine::Rectangle* previous_ = nullptr;
    engine::Picture* close_ = nullptr;
    std::vector<engine::Picture*> photos_;
    int shown_ = 1;
};

}  // namespace

// Stays outside the unnamed namespace because viewers.cpp declares it with this signature and
// calls it. The maker holds the game by reference, so the game must outlive the definition.
void defineCameraSlideshow(Game& game) {
    game.engine.scenes().define("scene_camera_slideshow",
                                [&game] { return std::make_unique<SceneCameraSlideshow>(game); });
}

}  // namespace velmoria::game
