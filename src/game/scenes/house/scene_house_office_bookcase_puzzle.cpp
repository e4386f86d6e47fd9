// The office bookcase, close up: eight books, each pulled out or pushed in; the pattern pressed
// into the bathroom's soap releases the bookcase.
#include "game/scenes/house/house.hpp"
#include "game/scenes/house/puzzles/bookcase.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Lays one picture of a pulled-out book per spine over the background, and a touch area, tilted
// where the spine leans, on top. A touch rebuilds the puzzle from settings, toggles the book,
// saves the result and only then fades the picture to match. The saved setting therefore holds the
// state, and the pictures follow it. When the fade ends, moveEnded() runs, and isSolvedNow() reads
// the same setting.
struct BookArea {
    engine::Point centre;
    engine::Size size;
    double tilt = 0;
};

// The books' spines, left to right.
constexpr BookArea bookAreas[BookcasePuzzle::bookCount] = {
    {{222, 410}, {120, 400}, -3}, {{334, 390}, {84, 450}}, {{430, 426}, {100, 360}}, {{540, 370}, {84, 480}},
    {{622, 418}, {68, 390}},      {{714, 418}, {96, 398}}, {{814, 394}, {88, 440}},  {{910, 420}, {72, 380}},
};

class OfficeBookcasePuzzle final : public PuzzleScreen {
public:
    explicit OfficeBookcasePuzzle(Game& owner)
        : PuzzleScreen(owner, house::officeBookcasePuzzle, house::office.name) {}

private:
    // Both arrays are indexed by index(book). build() fills all of pulled before it adds the first
    // touch area, so touchBook() dereferences without a null check.
    std::array<engine::Picture*, BookcasePuzzle::bookCount> pulled{};
    std::array<engine::Tween, BookcasePuzzle::bookCount> fades{};

    void build() override {
        background();
        const auto books = saved();
        for (int book = 1; book <= BookcasePuzzle::bookCount; ++book) {
            auto& overlay =
                picture("images/puzzles/house_office_bookcase/book_" + std::to_string(book) + ".png");
            setShown(overlay, books.isPulled(book));
            pulled[index(book)] = &overlay;
        }
        for (int book = 1; book <= BookcasePuzzle::bookCount; ++book) {
            const auto& spine = bookAreas[index(book)];
            areaCentredAt(
                spine.centre, spine.size, [this, book] { touchBook(book); }, spine.tilt);
        }
        addBackButton();
    }

    // Books count from 1 and the arrays from 0: book 8 uses element 7.
    static std::size_t index(int book) { return static_cast<std::size_t>(book - 1); }
    BookcasePuzzle saved() const { return BookcasePuzzle::fromSaved(settings.puzzleHouseOfficeBookcase); }

    // A book answers only at rest; the move is saved as it is accepted.
    void touchBook(int book) {
        auto& overlay = *pulled[index(book)];
        auto& fade = fades[index(book)];
        // An alpha strictly between 0 and 1 means the picture is caught mid-fade. At 0.4, for
        // example, the touch is dropped before anything is toggled or saved.
        if (!acceptsMoves() || fade.isRunning() || (overlay.alpha != 0 && overlay.alpha != 1))
            return;
        auto books = saved();
        if (books.toggle(book) == BookcasePuzzle::Move::refused)
            return;
        // Written before the 300 ms fade starts, so leaving during the fade keeps the move, and
        // moveEnded() finds the new pattern already in place.
        settings.puzzleHouseOfficeBookcase.assign(books.books().begin(), books.books().end());
        game.core.saveSettings();
        sound(Sound::clothShort);
        fade = movePiece(books.isPulled(book) ? fadeIn(overlay, 300ms) : fadeOut(overlay, 300ms));
        fade.then([this] { moveEnded(); });
    }

    bool isSolvedNow() const override { return saved().isSolved(); }
    bool& solvedStep() const override { return steps.houseOfficeBookcasePuzzleSolved; }
    void solve() override { solveAndLeave({.clueItem = "clue_house_office_bookcase_soap"}); }
};

}  // namespace

std::unique_ptr<engine::Scene> makeOfficeBookcasePuzzle(Game& game) {
    return std::make_unique<OfficeBookcasePuzzle>(game);
}

}  // namespace velmoria::game
