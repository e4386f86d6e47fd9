// The balcony machine, close up: six dials turned a quarter at a time and six connectors laid into
// the joints between them. The green and the yellow layout each light their lamp; with both lit the
// machine below room right is seen to start.
#include "engine/engine.hpp"
#include "game/forms/drag_snap.hpp"
#include "game/forms/puzzle_screen.hpp"
#include "game/forms/remote_cut_scene.hpp"
#include "game/scenes/lab/room_right/room_right.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using Lamp = BalconyMachine::Lamp;

constexpr std::string_view parchment = "clue_lab_room_right_balcony_machine_parchment";
constexpr double flashScale = 0.9;

struct LampLook {
    std::string_view picture;
    engine::Point at;
    engine::Point flashAt;
    bool Steps::*lit;
};
constexpr LampLook greenLook{
    "green_light.jpg", {428, 211}, {427, 209}, &Steps::labRoomRightBalconyMachineGreenLightOn};
constexpr LampLook yellowLook{
    "yellow_light.jpg", {598, 211}, {596, 209}, &Steps::labRoomRightBalconyMachineYellowLightOn};
const LampLook& look(Lamp lamp) {
    return lamp == Lamp::green ? greenLook : yellowLook;
}

// The glows of each layout, by the pictures that light its joints: the bar, the first upright
// and the plus for green; the plus and both uprights for yellow.
enum class Glow { plus, bar, upright1, upright2 };
struct GlowAt {
    Glow glow;
    engine::Point at;
};
constexpr std::array<GlowAt, 3> greenGlows{
    {{Glow::bar, {597, 298}}, {Glow::upright1, {342, 384}}, {Glow::plus, {597, 469}}}};
constexpr std::array<GlowAt, 3> yellowGlows{
    {{Glow::plus, {342, 384}}, {Glow::upright1, {512, 384}}, {Glow::upright2, {682, 384}}}};

constexpr engine::Milliseconds glowsAt = 500ms;
constexpr engine::Milliseconds glowFade = 500ms;
constexpr int glowFades = 4;
constexpr engine::Milliseconds lampAt = 2500ms;
constexpr engine::Milliseconds flashOutAt = 3500ms;

class BalconyMachinePuzzle final : public RemoteScene<PuzzleScreen> {
public:
    explicit BalconyMachinePuzzle(Game& owner)
        : RemoteScene<PuzzleScreen>(owner, lab::roomRightBalconyMachinePuzzle, lab::roomRightBalcony),
          connectors_(*this, owner,
                      {.backTime = 100ms, .landSound = Sound::placeObject4, .landFactor = 0.5}) {}

private:
    BalconyMachine machine_ = BalconyMachine::start();
    MachinePanel panel_;
    std::array<engine::Tween, BalconyMachine::dialCount> turning_{};
    std::array<engine::Picture*, 2> lamps_{};
    std::array<engine::Picture*, 4> glows_{};
    std::array<engine::Tween, 4> glowing_{};
    engine::Picture* flash_ = nullptr;
    engine::Rectangle* blocker_ = nullptr;
    engine::Picture* resetButton_ = nullptr;
    SnappingPieces connectors_;
    bool lighting_ = false;
    bool completesThePair_ = false;

    bool isSolvedNow() const override {
        return steps.labRoomRightBalconyMachineGreenLightOn && steps.labRoomRightBalconyMachineYellowLightOn;
    }
    bool& solvedStep() const override { return steps.labRoomRightBalconyMachinePuzzleSolved; }

    void build() override {
        background();
        machine_ = savedBalconyMachine(settings);
        lamps_ = {&pictureAt(balconyMachinePiece(greenLook.picture), greenLook.at, Start::hidden),
                  &pictureAt(balconyMachinePiece(yellowLook.picture), yellowLook.at, Start::hidden)};
        panel_ = drawMachinePanel(engine(), room(), machine_);
        for (int dial = 1; dial <= BalconyMachine::dialCount; ++dial)
            onTouch(*panel_.notches[index(dial)], [this, dial] { touchDial(dial); });
        buildConnectors();
        glows_ = {&glowPicture("plus_glow.png"), &glowPicture("horiz_glow.png"),
                  &glowPicture("vert_glow.png"), &glowPicture("vert_glow.png")};
        flash_ = &pictureAt("images/hud/hud_item_added_flash.png", greenLook.flashAt, Start::hidden);
        flash_->xScale = flash_->yScale = flashScale;
        flash_->name = "flash";
        blocker_ = &areaCentredAt({512, 384}, {870, 500}, [] {});
        blocker_->name = "touchBlocker";
        setLive(*blocker_, false);
        addBackButton();
        addResetButton([this] { putStartBack(); });
        resetButton_ = static_cast<engine::Picture*>(room().find("resetButton"));
    }

    static std::size_t index(int number) { return static_cast<std::size_t>(number - 1); }

    engine::Picture& glowPicture(std::string_view name) {
        auto& glow = pictureAt(balconyMachinePiece(name), {}, Start::hidden);
        glow.name = name;
        return glow;
    }

    void restore() override {
        setShown(*lamps_[0], steps.labRoomRightBalconyMachineGreenLightOn);
        setShown(*lamps_[1], steps.labRoomRightBalconyMachineYellowLightOn);
    }

    // --- The dials ---

    void touchDial(int dial) {
        if (steps.labRoomRightBalconyMachinePuzzleSolved || lighting_ || turning_[index(dial)].isRunning())
            return;
        engine::Picture& face = *panel_.dials[index(dial)];
        engine::Picture& notch = *panel_.notches[index(dial)];
        if (machine_.isDialHeld(dial)) {
            sound(Sound::placeObject1, 0.5);
            for (auto* part : {&face, &notch})
                tween(*part, {.xScale = 0.98, .yScale = 0.98}, 50ms).then([this, part] {
                    tween(*part, {.xScale = 1, .yScale = 1}, 50ms);
                });
            return;
        }
        const double from = notch.rotation;
        if (from != 0 && from != 90 && from != 180 && from != 270)
            return;
        // Saved before it moves: a stop or a reset mid-turn never disagrees with the picture.
        machine_.turnDial(dial);
        saveTurns();
        sound(Sound::pinIn, 0.5);
        movePiece(tween(face, {.rotation = from + 90}, 300ms));
        turning_[index(dial)] = movePiece(tween(notch, {.rotation = from + 90}, 300ms));
        turning_[index(dial)].then([&face, &notch] {
            if (notch.rotation >= 360)
                face.rotation = notch.rotation = 0;
        });
    }

    void saveTurns() {
        settings.puzzleLabRoomRightBalconyMachineRotations = machine_.savedTurns();
        game.core.saveSettings();
    }

    // --- The connectors ---

    void buildConnectors() {
        for (int number = 1; number <= BalconyMachine::connectorCount; ++number)
            connectors_.add(*panel_.connectors[index(number)], machine_.connector(number));
        connectors_.accepts = [this] { return isLive() && acceptsMoves() && !lighting_; };
        connectors_.candidates = [](std::size_t piece) {
            return BalconyMachine::candidates(static_cast<int>(piece) + 1);
        };
        connectors_.admits = [this](std::size_t piece, engine::Point point) {
            return machine_.admits(static_cast<int>(piece) + 1, point) && !jointTurning(point);
        };
        connectors_.landed = [this](std::size_t piece) {
            machine_.place(static_cast<int>(piece) + 1, connectors_.points()[piece]);
            settings.puzzleLabRoomRightBalconyMachineDraggable = machine_.savedConnectors();
            game.core.saveSettings();
        };
        connectors_.released = [this](std::size_t) { testLayouts(); };
    }

    // A dial in mid-turn points at no joint.
    bool jointTurning(engine::Point point) const {
        const auto joint = BalconyMachine::jointAt(point);
        if (!joint)
            return false;
        const auto& each = BalconyMachine::joints()[static_cast<std::size_t>(*joint)];
        return turning_[index(each.firstDial)].isRunning() || turning_[index(each.secondDial)].isRunning();
    }

    // Every release tests the layouts, a lamp already lit included.
    void testLayouts() {
        if (const auto lamp = machine_.litLayout())
            lightUp(*lamp);
    }

    // --- The light sequence ---

    // While it runs nothing else moves and the screen cannot be left. The lamp that completes the pair
    // saves the solve as it begins, the parchment given back after it, so that a game stopped while the
    // lamp lights goes on solved rather than with both lamps lit and the machine still asleep.
    void lightUp(Lamp lamp) {
        lighting_ = true;
        reach(steps.*look(lamp).lit);
        if (isSolvedNow() && !solvedStep()) {
            completesThePair_ = true;
            reach(solvedStep());
            game.inventory.removeItemFromInventory(parchment);
        }
        game.hud.hide();
        showButtons(false);
        setLive(*blocker_, true);
        after(glowsAt, [this, lamp] { showGlows(lamp); });
        after(lampAt, [this, lamp] { lightLamp(lamp); });
        after(flashOutAt, [this] { fadeOut(*flash_, 1000ms); });
    }

    void showButtons(bool shown) {
        if (auto* back = backButton())
            setShown(*back, shown);
        if (resetButton_)
            setShown(*resetButton_, shown);
    }

    void showGlows(Lamp lamp) {
        for (const auto& [glow, at] : lamp == Lamp::green ? greenGlows : yellowGlows) {
            auto& picture = *glows_[static_cast<std::size_t>(glow)];
            picture.x = at.x;
            picture.y = at.y;
            pulseGlow(static_cast<std::size_t>(glow), glowFades);
        }
        sound(Sound::electricBuzz5, 1, 1);
    }

    void pulseGlow(std::size_t glow, int fadesLeft) {
        if (fadesLeft == 0)
            return;
        const double to = fadesLeft % 2 == 0 ? 1 : 0;
        glowing_[glow] = tween(*glows_[glow], {.alpha = to}, glowFade);
        glowing_[glow].then([this, glow, fadesLeft] { pulseGlow(glow, fadesLeft - 1); });
    }

    void lightLamp(Lamp lamp) {
        sound(Sound::tone3);
        flash_->x = look(lamp).flashAt.x;
        flash_->y = look(lamp).flashAt.y;
        flash_->rotation = 0;
        fadeIn(*flash_, 300ms);
        tween(*flash_, {.rotation = 30}, 2000ms);
        fadeIn(*lamps_[lamp == Lamp::green ? 0 : 1], 500ms).then([this] { lampIsIn(); });
    }

    void lampIsIn() {
        for (std::size_t glow = 0; glow < glows_.size(); ++glow) {
            glowing_[glow].cancel();
            fadeOut(*glows_[glow], 200ms);
        }
        if (completesThePair_)
            return sendRemote(Remote::roomRightBottomMachine, Soundtrack::lab);
        lighting_ = false;
        game.hud.show();
        showButtons(true);
        setLive(*blocker_, false);
    }

    // Both lamps found lit but the solve not saved (a game stopped between the two writes): the
    // parchment is given back, and the machine below is seen to start.
    void solve() override {
        sendRemote(Remote::roomRightBottomMachine, Soundtrack::lab);
        game.inventory.removeItemFromInventory(parchment);
    }

    void goBack() override {
        if (!lighting_)
            PuzzleScreen::goBack();
    }

    // The dials at 0 and every connector on its own spot, at once; the lamps stay lit.
    void putStartBack() {
        machine_ = BalconyMachine::start();
        saveTurns();
        settings.puzzleLabRoomRightBalconyMachineDraggable = machine_.savedConnectors();
        game.core.saveSettings();
        for (int dial = 1; dial <= BalconyMachine::dialCount; ++dial) {
            panel_.dials[index(dial)]->rotation = 0;
            panel_.notches[index(dial)]->rotation = 0;
        }
        std::vector<engine::Point> spots;
        for (int number = 1; number <= BalconyMachine::connectorCount; ++number)
            spots.push_back(machine_.connector(number));
        connectors_.placeAll(spots);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabRoomRightBalconyMachinePuzzle(Game& game) {
    return std::make_unique<BalconyMachinePuzzle>(game);
}

}  // namespace velmoria::game
