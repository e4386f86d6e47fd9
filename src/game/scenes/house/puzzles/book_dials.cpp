// The hub table's four book dials.
#include "game/scenes/house/puzzles/book_dials.hpp"

namespace velmoria::game {

namespace {

// Left to right on the table. The lighthouse's name is spelt as its pictures are.
constexpr std::array<BookDialInfo, 4> table{{
    {"lighthose", "", 220, 360, 178, "scene_island_fountain_1", WarpSoundtrack::island},
    {"submarine", "brass_dial_submarine", 100, 0, 411, "scene_lab_trail", WarpSoundtrack::lab},
    {"acropolis", "brass_dial_acropolis", 150, 0, 644, "scene_acr_altar", WarpSoundtrack::acropolis},
    {"zeppelin", "brass_dial_zeppelin", 230, 360, 878, "scene_story_exit", WarpSoundtrack::island},
}};

}  // namespace

// The dial's enum value is its row number, so the table must keep the order of BookDial. A row
// moved alone would give a dial another's item and destination.
const BookDialInfo& BookDialTable::info(BookDial dial) {
    return table[index(dial)];
}

BookDialTable::BookDialTable(std::array<DialState, 4> states) : states_(states) {
    auto& lighthouse = states_[index(BookDial::lighthouse)];
    // Only absent is raised to placed; a saved turned state stays.
    if (lighthouse == DialState::absent)
        lighthouse = DialState::placed;
}

// An absent submarine dial touched with brass_dial_submarine answers place, the next touch answers
// turn, and later ones replayWarp, since no branch leaves turned.
DialAnswer BookDialTable::touch(BookDial dial, std::string_view selectedItem) {
    auto& current = states_[index(dial)];
    if (current == DialState::turned)
        return DialAnswer::replayWarp;
    if (current == DialState::placed) {
        current = DialState::turned;
        return DialAnswer::turn;
    }
    if (selectedItem == info(dial).item) {
        current = DialState::placed;
        return DialAnswer::place;
    }
    return selectedItem.empty() ? DialAnswer::describeMissing : DialAnswer::wrongItem;
}

}  // namespace velmoria::game
