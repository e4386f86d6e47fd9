// The arrival's scenes, told to the scene manager by name; the cherub statues' pictures.
#include "game/scenes/acropolis/arrival/arrival.hpp"

#include "engine/engine.hpp"

namespace velmoria::game {

namespace {

// Registers the altar, trail 1 and the four column close-ups, and manages the cherub statues'
// pictures that the first two share. CherubPictures draws all sixteen pictures once through the
// caller's function, and show then leaves one of each statue's four visible by its alpha, so
// turning a statue needs no new picture.
std::string cherubPicture(Facing facing) {
    return "images/objects/obj_acr_trail_1_cherub_" + std::string(CherubStatues::word(facing)) + ".png";
}

std::size_t index(int statue) {
    return static_cast<std::size_t>(statue - 1);
}

}  // namespace

// Only the addresses of the drawn pictures are kept, so the pictures must outlive this object.
CherubPictures::CherubPictures(const Draw& draw) {
    for (int statue = 1; statue <= CherubStatues::statueCount; ++statue)
        for (Facing facing : CherubStatues::facings)
            pictures_[index(statue)][static_cast<std::size_t>(facing)] =
                &draw(cherubPicture(facing), cherubPlaces[index(statue)]);
}

engine::Picture& CherubPictures::of(int statue, Facing facing) const {
    return *pictures_.at(index(statue)).at(static_cast<std::size_t>(facing));
}

void CherubPictures::show(const CherubStatues& statues) const {
    for (int statue = 1; statue <= CherubStatues::statueCount; ++statue)
        for (Facing facing : CherubStatues::facings)
            of(statue, facing).alpha = facing == statues.facing(statue) ? 1 : 0;
}

void defineArrivalScenes(engine::Scenes& scenes, Game& game) {
    scenes.define(std::string(acropolis::altar.name), [&game] { return makeAcropolisAltar(game); });
    scenes.define(std::string(acropolis::trail1.name), [&game] { return makeAcropolisTrail1(game); });
    const SceneInfo* columns[] = {&acropolis::trail1Column1Puzzle, &acropolis::trail1Column2Puzzle,
                                  &acropolis::trail1Column3Puzzle, &acropolis::trail1Column4Puzzle};
    // The column is captured by value because a maker can run after the loop has ended; game is
    // held by reference and must outlive the makers.
    for (int column = 1; column <= 4; ++column)
        scenes.define(std::string(columns[column - 1]->name),
                      [&game, column] { return makeAcropolisColumnPuzzle(game, column); });
}

}  // namespace velmoria::game
