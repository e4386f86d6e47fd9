// The screens over play that the heads-up display opens: the camera's photos, a clue picture and the
// postcard gallery, and the popup that introduces postcards.
#pragma once

namespace velmoria::game {

class Game;

void defineViewerScenes(Game& game);

}  // namespace velmoria::game
