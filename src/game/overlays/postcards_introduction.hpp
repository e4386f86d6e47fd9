// The one-time popup that introduces postcards, with a looping demonstration of making one.
#pragma once

namespace velmoria::game {

class Game;

void definePostcardsIntroduction(Game& game);

}  // namespace velmoria::game
