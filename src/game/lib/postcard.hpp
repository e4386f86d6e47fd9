// Postcards: the room on screen made into a card with a greeting, saved as a PNG, shared or put into
// the photo library, and the dialog on the satchel bar that leads to making one or to the gallery.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "game/lib/hud.hpp"

namespace velmoria::game {

class Game;

// A moment of the player's local calendar and clock, as the postcard's name records it.
struct LocalTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    int hour = 0;  // 0 to 23
    int minute = 0;
    int second = 0;

    static LocalTime fromSecondsSinceEpoch(std::int64_t seconds);
};

// "postcard_2026-3-7_9.5.2.png" for 7 March 2026 at 09:05:02: no leading zeros.
std::string postcardFileName(const LocalTime& time);

// The picture path under which a saved postcard of the documents folder is drawn.
inline std::string savedPicturePath(std::string_view fileName) {
    return "documents:" + std::string(fileName);
}

// The maker and the gallery each guard their share and save buttons against repeated taps.
enum class Guarded { makerShare, makerSave, galleryShare, gallerySave };

class Postcard {
public:
    static constexpr double cardWidth = 760;
    static constexpr engine::Milliseconds repeatGuard{2000};

    explicit Postcard(Game& game) : game_(game) {}

    // The dialog over the display, closed; built once by the HUD.
    void buildDialog(engine::Group& stage);
    // The postcard button on the satchel bar.
    bool openDialog();

    // Opens the maker over the room whose view is given.
    bool newPostcard(engine::Group& view);
    bool isMakerOpen() const { return card_ != nullptr; }
    void changeGreeting();
    void closeMaker(Fade fade);
    // When the game ends: the room goes back to its scene and the maker's layer goes, silently.
    void destroy();

    // The maker's buttons.
    bool touchBtnShare();
    bool touchSavePostcardToDevicePhotos();
    // The gallery's buttons, on a saved file.
    bool tapBtnShare(const std::string& fileName);
    bool tapSavePostcardFileToDevicePhotos(const std::string& fileName);
    // Takes the name off the list and deletes its file; a name not of the maker's form is only
    // taken off the list, never used as a file name.
    void deletePostcard(const std::string& fileName);

    engine::Group* groupPostcardDialog = nullptr;
    engine::Group* groupPostcard = nullptr;
    engine::Group* postcardLoadingIndicator = nullptr;
    int greetingNumber = 1;

private:
    bool guardOpen(Guarded button);
    // Writes the card as a PNG and lists it; nothing when the file could not be written.
    std::optional<std::string> saveCard();
    void shareFile(std::string fileName, bool fromMaker);
    void showSavedAlert(bool saved);
    void refreshDialog();
    void showMakerControls();
    void setGreeting();
    void onSystem(engine::SystemEvent event);

    Game& game_;
    std::array<bool, 4> guardClosed_{};
    engine::Tween dialogFade_;
    engine::Group* card_ = nullptr;  // the maker's whole layer
    engine::Group* roomHolder_ = nullptr;
    engine::Handle<engine::Group> room_;
    engine::Group* roomHome_ = nullptr;
    std::size_t roomHomeIndex_ = 0;
    bool greetingReady_ = false;
    engine::Text* greeting_ = nullptr;
    engine::Text* greetingShadow_ = nullptr;
    engine::Picture* shareButton_ = nullptr;
    engine::Picture* saveButton_ = nullptr;
    engine::Rectangle* veil_ = nullptr;
    engine::Rectangle* cardTouch_ = nullptr;
};

}  // namespace velmoria::game
