// The sea outside the underwater rooms.
#include "game/scenes/lab/sea.hpp"

namespace velmoria::game {

SeaOutside::SeaOutside(Game& game, engine::Scope& room, engine::Group& into) {
    auto& water = game.engine.newPicture(into, seaPicture, {1024, 768});
    // Centred on 512, 384, the 1024 by 768 picture reaches from 0, 0 to 1024, 768.
    water.x = 512;
    water.y = 384;
    water.name = seaPicture;
    // Added after the water, so the fish draw over it.
    fish_ = game.core.insertSwimmingFish(room, into);
}

void SeaOutside::didShow() {
    fish_->show();
}

void SeaOutside::hidden() {
    fish_->cancel();
}

}  // namespace velmoria::game
