// The hidden room behind the library's bookcase: the hub of the game, whose table of four book
// dials leads to the island, the lab, the acropolis and the ending.
#include "game/scenes/house/book_dial_steps.hpp"
#include "game/scenes/house/house.hpp"

namespace velmoria::game {
namespace {

constexpr double dialsSqueeze = 0.9;
constexpr double dialScale = 0.85;
constexpr double dialXs[4] = {464, 532, 598, 666};
constexpr engine::Point leftEdgeArea{90, 360};
constexpr engine::Size leftEdgeAreaSize{160, 644};
constexpr engine::Point tableArea{512, 310};
constexpr engine::Size tableAreaSize{400, 200};
constexpr engine::Point tableFocus{512, 298};
constexpr double tableZoom = 4;

class HiddenRoom final : public Room {
public:
    explicit HiddenRoom(Game& owner) : Room(owner, house::hiddenRoom) {}

private:
    std::array<engine::Picture*, 4> dials{};

    void build() override {
        background();
        auto& dialGroup = group();
        for (auto dial : BookDialTable::dials) {
            const auto path = "images/objects/obj_house_library_hidden_room_dial_" +
                              std::string(BookDialTable::info(dial).name) + ".png";
            // Across the room the dials stand where the numbers say; how high, the picture says.
            const auto box = places().picture(path);
            const double y = box ? centreOf(*box).y : tableArea.y;
            auto& made = static_cast<engine::Picture&>(
                dialGroup.adopt(pictureAt(path, {dialXs[static_cast<std::size_t>(dial)], y})));
            made.xScale = made.yScale = dialScale;
            dials[static_cast<std::size_t>(dial)] = &made;
        }
        dialGroup.xScale = dialsSqueeze;
        areaCentredAt(leftEdgeArea, leftEdgeAreaSize, [this] { backToTheLibrary(); });
        areaCentredAt(tableArea, tableAreaSize,
                      [this] { zoomInto(house::hiddenRoomTable.name, tableFocus, tableZoom); });
    }

    void restore() override {
        const auto table = bookDialsOf(steps);
        for (auto dial : BookDialTable::dials) {
            auto& picture = *dials[static_cast<std::size_t>(dial)];
            setShown(picture, table.isShown(dial));
            picture.rotation = table.shownRotation(dial);
        }
    }

    void backToTheLibrary() { go(Way::fade, house::library.name, 0ms, Soundtrack::main); }
};

}  // namespace

std::unique_ptr<engine::Scene> makeHiddenRoom(Game& game) {
    return std::make_unique<HiddenRoom>(game);
}

}  // namespace velmoria::game
