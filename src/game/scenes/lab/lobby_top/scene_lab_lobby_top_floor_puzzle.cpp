// Under the lobby top's floor door: four sliders, each pulled by its handle to one of five detents.
// Set as the brass tablet shows, they open the lobby right's hatch, which the player is taken to see.
#include <array>
#include <optional>
#include <string>

#include "game/forms/puzzle_screen.hpp"
#include "game/forms/remote_cut_scene.hpp"
#include "game/scenes/lab/lab_scenes.hpp"
#include "game/scenes/lab/lobby_top/lobby_top.hpp"
#include "game/scenes/lab/lobby_top/puzzles/lobby_top_rules.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view folder = "images/puzzles/lab_lobby_top_floor/";
constexpr std::string_view tablet = "clue_lab_lobby_top_floor_tablet";

class FloorPuzzle final : public RemoteScene<PuzzleScreen> {
public:
    explicit FloorPuzzle(Game& owner)
        : RemoteScene<PuzzleScreen>(owner, lab::lobbyTopFloorPuzzle, lab::lobbyTop) {
        settings.puzzleLabLobbyTopFloor.resize(FloorSliders::sliderCount, FloorSliders::detents[2]);
    }

private:
    struct Slider {
        engine::Picture* slider = nullptr;
        engine::Picture* handle = nullptr;
        // The detent this drag has pulled the handle to; none until the finger reaches a band.
        std::optional<double> reached;
        bool held = false;
    };
    std::array<Slider, FloorSliders::sliderCount> sliders_{};

    bool isSolvedNow() const override { return FloorSliders::isSolved(settings.puzzleLabLobbyTopFloor); }
    bool& solvedStep() const override { return steps.labLobbyTopFloorPuzzleSolved; }

    double height(std::size_t index) const { return settings.puzzleLabLobbyTopFloor[index]; }

    void build() override {
        for (std::size_t index = 0; index < sliders_.size(); ++index)
            sliders_[index].slider =
                &pictureAt(std::string(folder) + "slider.jpg", {FloorSliders::across[index], height(index)});
        background();
        for (std::size_t index = 0; index < sliders_.size(); ++index) {
            auto& handle = pictureAt(std::string(folder) + "handle_" + std::to_string(index + 1) + ".png",
                                     {FloorSliders::across[index], height(index)});
            handle.name = "handle" + std::to_string(index + 1);
            sliders_[index].handle = &handle;
            onDrag(handle, {.began = [this, index](engine::Point) { grab(index); },
                            .moved = [this, index](engine::Point at) { pull(index, at.y); },
                            .ended = [this, index](engine::Point) { letGo(index); }});
        }
        addBackButton();
    }

    void grab(std::size_t index) {
        if (!acceptsMoves())
            return;
        sliders_[index].held = true;
        sliders_[index].reached.reset();
    }

    // The handle jumps to the band the finger is in, however far it has been dragged.
    void pull(std::size_t index, double fingerY) {
        Slider& slider = sliders_[index];
        if (!slider.held)
            return;
        const auto detent = FloorSliders::detentFor(fingerY);
        if (!detent)
            return;
        slider.reached = detent;
        movePiece(tween(*slider.handle, {.y = *detent}, 50ms));
        movePiece(tween(*slider.slider, {.y = *detent}, 50ms));
    }

    void letGo(std::size_t index) {
        Slider& slider = sliders_[index];
        if (!slider.held)
            return;
        slider.held = false;
        if (slider.reached) {
            sound(Sound::placeObject4, 0.3);
            settings.puzzleLabLobbyTopFloor[index] = *slider.reached;
            game.core.saveSettings();
        }
        moveEnded();
    }

    // The tablet goes back, and the player is taken to the lobby right to see its hatch open.
    void solve() override {
        sendRemote(Remote::lobbyRightHatch, Soundtrack::lab);
        sound(Sound::unlock2);
        game.inventory.removeItemFromInventory(tablet);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabLobbyTopFloorPuzzle(Game& game) {
    return std::make_unique<FloorPuzzle>(game);
}

}  // namespace velmoria::game
