// The rate-the-app popup over a room, opened by the scene changes once enough of them have passed.
#pragma once

namespace velmoria::game {

class Game;

void defineRateApp(Game& game);

}  // namespace velmoria::game
