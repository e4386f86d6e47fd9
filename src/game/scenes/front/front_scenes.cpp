// The front end on the scene manager: every screen around play, and the rate-the-app popup.
#include "game/overlays/rate_app.hpp"
#include "game/scenes/front/front.hpp"

namespace velmoria::game {

void defineLaunch(Game& game);
void defineMainMenu(Game& game);
void defineStoryLetters(Game& game);
void defineRelatedGames(Game& game);
void defineThankYou(Game& game);
void defineSettings(Game& game);
void defineCredits(Game& game);
void defineHowToPlay(Game& game);

void defineFrontScenes(Game& game) {
    defineLaunch(game);
    defineMainMenu(game);
    defineStoryLetters(game);
    defineRelatedGames(game);
    defineThankYou(game);
    defineSettings(game);
    defineCredits(game);
    defineHowToPlay(game);
    defineRateApp(game);
}

}  // namespace velmoria::game
