// The burst of light over a lamp as it comes on: the flash picture fades in over the lamp, turns
// a little and fades away; or, over a light that burns for good, turns without end.
#pragma once

#include "engine/display.hpp"
#include "engine/scope.hpp"

namespace velmoria::game {

inline constexpr std::string_view flashPicture = "images/hud/hud_item_added_flash.png";

// One burst, its times counted from its start.
struct FlashBurst {
    engine::Milliseconds fadeInTime{300};
    double turnTo = 30;  // degrees, from an upright start
    engine::Milliseconds turnTime{2000};
    engine::Milliseconds fadeOutAt{1000};
    engine::Milliseconds fadeOutTime{1000};
};

class Flash {
public:
    // Built hidden, at the scale, on top of what the group holds so far. The scope is the scene's:
    // a burst under way ends with it.
    Flash(engine::Scope& scope, engine::Group& into, double scale, engine::Point at = {});

    // Upright at the point and a fresh burst; one still under way is cut short, so a lamp lit
    // twice in quick succession flashes twice.
    void burst(engine::Point at, const FlashBurst& times = {});
    // Fades in over the time and turns a full circle every period, for as long as it is shown.
    void turnForever(engine::Milliseconds fadeInTime, engine::Milliseconds period);
    void hide();
    engine::Picture& picture() const { return *picture_; }

private:
    void stop();
    void turnOnce(engine::Milliseconds period);

    engine::Scope* scope_;
    engine::Picture* picture_;
    engine::Tween fade_;
    engine::Tween turn_;
    engine::Timer fadeOutLater_;
};

}  // namespace velmoria::game
