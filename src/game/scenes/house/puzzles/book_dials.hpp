// The hub table's four book dials: each is placed from the satchel, then turned upright to open
// a time warp to its destination. The lighthouse dial stands on the table from the start.
#pragma once

#include <array>
#include <string_view>

namespace velmoria::game {

enum class BookDial { lighthouse, submarine, acropolis, zeppelin };
enum class DialState { absent, placed, turned };
enum class WarpSoundtrack { island, lab, acropolis };

// What a touch on a dial does. Lighthouse: only replayWarp or turn.
enum class DialAnswer { replayWarp, turn, place, wrongItem, describeMissing };

struct BookDialInfo {
    std::string_view name;  // as in the dials' picture names
    std::string_view item;  // "" for the lighthouse dial, which is never placed
    double startRotation;
    double turnTarget;
    double warpCentreX;
    std::string_view destination;
    WarpSoundtrack soundtrack;
};

class BookDialTable {
public:
    static constexpr std::array<BookDial, 4> dials{BookDial::lighthouse, BookDial::submarine,
                                                   BookDial::acropolis, BookDial::zeppelin};

    static const BookDialInfo& info(BookDial dial);

    // The lighthouse dial is placed whatever the saved state says.
    explicit BookDialTable(std::array<DialState, 4> states);

    DialState state(BookDial dial) const { return states_[index(dial)]; }
    bool isShown(BookDial dial) const { return state(dial) != DialState::absent; }
    // A turned dial stands upright whenever the table is drawn again.
    double shownRotation(BookDial dial) const {
        return state(dial) == DialState::turned ? 0.0 : info(dial).startRotation;
    }

    // Decides a touch and moves the dial on: a placed dial is turned even with an item in
    // hand, and an absent one takes only its own item.
    DialAnswer touch(BookDial dial, std::string_view selectedItem);

private:
    static std::size_t index(BookDial dial) { return static_cast<std::size_t>(dial); }
    std::array<DialState, 4> states_;
};

}  // namespace velmoria::game
