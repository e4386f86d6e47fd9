// What the engine needs of the machine it runs on, beyond files and sound: the game's own pictures
// and fonts, text measurement, and the system's services (browser, photo library, locale, exit).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files.hpp"
#include "engine/geometry.hpp"

namespace velmoria::engine {

struct TextStyle;
class DisplayObject;

// The game's shipped files, by their path below the assets folder ("images/hud/hud_map.png").
class Assets {
public:
    virtual ~Assets() = default;
    virtual bool exists(std::string_view path) const = 0;
    // The pixel size of a JPEG or PNG picture, read from the file itself.
    virtual std::optional<Size> pictureSize(std::string_view path) const = 0;
    virtual std::optional<std::string> read(std::string_view path) const = 0;
};

// Measures laid-out text in content units; the platform's renderer draws it the same way.
class TextShaper {
public:
    virtual ~TextShaper() = default;
    virtual Size measure(std::string_view text, const TextStyle& style) const = 0;
};

// Whether an answer came from the machine or it has no such service.
enum class ServiceResult { done, failed, unavailable };

// The machine's other services. Each call returns at once.
class System {
public:
    virtual ~System() = default;
    // Opens a web or store address in the system's browser. Only http, https and mailto addresses.
    virtual ServiceResult openAddress(std::string_view address) = 0;
    // Copies a picture file of the documents folder into the user's photo library.
    virtual ServiceResult savePictureToPhotoLibrary(Folder folder, std::string_view name) = 0;
    virtual bool canShowShareSheet() const = 0;
    // Offers a picture of the documents folder to the system's share sheet.
    virtual ServiceResult share(Folder folder, std::string_view name) = 0;
    virtual std::string deviceModel() const = 0;
    virtual bool isSimulator() const = 0;
    // The device's language in the forms the game's language choice knows: "zh-Hans", "zh-Hant",
    // "pt-BR", "no", or the language and region ("fr-FR", "de").
    virtual std::string preferredLanguage() const = 0;
    // The system clock in whole seconds since 1970.
    virtual std::int64_t secondsSinceEpoch() const = 0;
    // The screen's size in pixels, portrait terms (width the shorter side).
    virtual Size screenPixels() const = 0;
    // Asks the platform to end the game after the current event.
    virtual void requestExit() = 0;
    // The phone's status bar out of the way for the whole run.
    virtual void hideStatusBar() = 0;
    // The system bars hidden, coming back only for a moment on a swipe from the edge.
    virtual void useStickyImmersiveMode() = 0;
};

// Pictures made from what is on screen.
class Capture {
public:
    virtual ~Capture() = default;
    // Writes the object as seen on screen (its content-space box) to a PNG with a transparent background.
    virtual bool savePng(const DisplayObject& object, Folder folder, std::string_view name) = 0;
};

// A plain locale ("zh_CN.UTF-8", "pt_BR", "nb_NO") in the forms of System::preferredLanguage.
std::string languageFromLocale(std::string_view locale);

}  // namespace velmoria::engine
