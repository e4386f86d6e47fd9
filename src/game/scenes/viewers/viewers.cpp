// The viewer screens and the postcards popup, defined on the scene manager by their names.
#include "game/scenes/viewers/viewers.hpp"

#include "game/overlays/postcards_introduction.hpp"

namespace velmoria::game {

void defineCameraSlideshow(Game& game);
void defineClues(Game& game);
void definePostcards(Game& game);

void defineViewerScenes(Game& game) {
    defineCameraSlideshow(game);
    defineClues(game);
    definePostcards(game);
    definePostcardsIntroduction(game);
}

}  // namespace velmoria::game
