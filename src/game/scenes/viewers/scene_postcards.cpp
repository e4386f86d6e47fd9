// The postcard gallery: the saved postcards, newest first, in a scrolling column, each with its share,
// save and delete icons. A listed postcard whose file has gone is dropped from the list for good.
#include <string>
#include <vector>

#include <optional>
#include "game/scenes/viewers/viewer.hpp"
#include "game/scenes/viewers/viewers.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Lays the postcards out as rows in a scroll view and keeps a Row record for each, in the same
// order from top to bottom. The will phase of show() builds the rows through layOutRows() and
// makeRow(); the later phase attaches the back icon, keys, wheel and resize handling. A tap on a
// trash icon carries its row's index through the confirming alert to deleteRow(). Rows are marked
// as not shown rather than erased from rows_, because the other icons' listeners still hold their
// own indexes.
constexpr double rowWidth = Postcard::cardWidth;
constexpr double rowGap = 20;
constexpr double topMargin = 40;
constexpr double bottomMargin = 20;
constexpr double iconScale = 0.3;

class ScenePostcards final : public Viewer {
public:
    using Viewer::Viewer;

    void create(const engine::Parameters&) override {
        engine::Engine& engine = game_.engine;
        const Geometry& geometry = game_.geometry;
        auto& background = engine.newPicture(view(), "images/scenes_core/scene_postcards.jpg");
        background.x = geometry.centerX;
        background.y = geometry.centerY;
        scroll_ = &engine.newScrollView(view(), {1024, geometry.screenHeight});
        scroll_->name = "postcardScroll";
        scroll_->x = 0;
        scroll_->y = geometry.screenTop;
        // A starting height only; layOutRows() replaces it once the rows are known.
        scroll_->scrollHeight = 800;
        // Created after the scroll view so that it lies above the rows passing under it.
        back_ = &engine.newPicture(view(), "images/hud/hud_btn_back.png");
        back_->name = "btnBack";
        back_->xScale = back_->yScale = 0.7;
        placeBack();
    }

    void show(engine::Phase phase) override {
        if (phase == engine::Phase::will) {
            layOutRows();
            return;
        }
        leaveOnTouch(*back_);
        listenForLeavingKeys();
        onWheel([this](const engine::WheelEvent& event) {
            // A scroll amount of 40 becomes a scrollBy of -80.
            scroll_->scrollBy(-2 * event.scrollY);
            return true;
        });
        onResize([this] { placeBack(); });
    }

private:
    // The pointers refer to objects that belong to the scroll view's content. top leaves out
    // topMargin, which is added wherever the group's y is set.
    struct Row {
        std::string fileName;
        engine::Group* group = nullptr;
        engine::Rectangle* frame = nullptr;
        double top = 0;
        double height = 0;
        bool shown = true;
    };

    void placeBack() {
        back_->x = game_.geometry.screenLeft + (game_.device.isWide ? 85 : 70);
        back_->y = game_.geometry.screenTop + 70;
    }

    void layOutRows() {
        double nextTop = 0;
        // Newest first; the list is copied, since dropping a record changes it.
        const Postcards listed = game_.postcards;
        for (auto name = listed.rbegin(); name != listed.rend(); ++name) {
            auto bytes = game_.engine.files().read(engine::Folder::documents, *name);
            // The bytes serve only as a test that the file can be read; the picture itself is
            // loaded in makeRow(). A dropped record takes up no room, as nextTop does not move.
            if (!bytes) {
                game_.postcard.deletePostcard(*name);
                continue;
            }
            // A file that is not a picture shows no row; it stays, in case the player wants it back.
            auto row = makeRow(*name, nextTop);
            if (!row)
                continue;
            // Must follow makeRow() before another row is made, since the trash icon has already
            // taken rows_.size() as this row's index.
            rows_.push_back(*row);
            nextTop += rows_.back().height + rowGap;
        }
        // Two rows 600 high give nextTop 1240 and a height of 1300; a single one gives 680, which
        // is raised to 800.
        scroll_->scrollHeight = std::max(800.0, topMargin + nextTop + bottomMargin);
    }

    std::optional<Row> makeRow(const std::string& fileName, double top) {
        engine::Engine& engine = game_.engine;
        auto& group = scroll_->content().add<engine::Group>();
        engine::Picture* picture = engine.newSavedPicture(group, engine::Folder::documents, fileName);
        if (picture == nullptr || picture->width() <= 0 || picture->height() <= 0) {
            // The group is already in the scroll content, so it is taken out again rather than
            // left there empty.
            group.removeSelf();
            return std::nullopt;
        }
        // Every card gets the same width and keeps its proportions: a picture twice as wide as
        // rowWidth and 900 high is drawn at 0.5, which makes a row 450 high. The width check above
        // also keeps this division from meeting zero.
        const double scale = rowWidth / picture->width();
        Row row{.fileName = fileName, .group = &group, .top = top, .height = picture->height() * scale};
        row.group->name = fileName;
        row.group->x = scroll_->viewSize().width / 2 - rowWidth / 2;
        row.group->y = topMargin + top;
        // Anchored at the top left like the frame, so both start at the group's origin and cover
        // the same area.
        picture->anchorX = picture->anchorY = 0;
        picture->xScale = picture->yScale = scale;
        row.frame = &row.group->add<engine::Rectangle>(rowWidth, row.height);
        row.frame->anchorX = row.frame->anchorY = 0;
        // A clear fill leaves only the stroke, so the picture below stays visible.
        row.frame->fill = engine::Color{0, 0, 0, 0};
        setFrame(row.frame, Marked::no);

        const bool appleDesktop = game_.build.store == Store::apple && game_.build.desktop;
        auto icon = [&](const char* path, const char* name, double y) -> engine::Picture& {
            auto& button = engine.newPicture(*row.group, path);
            button.name = name;
            button.xScale = button.yScale = iconScale;
            button.x = rowWidth + 40;
            button.y = y;
            return button;
        };
        auto& share = icon("images/buttons/btn_share.png", "btnShare", 25);
        // Hidden rather than left out, so the icon stays in the row and the other two keep their
        // places.
        share.isVisible = !appleDesktop;
        share.addTapListener(
            [this, fileName](const engine::TapEvent&) { return game_.postcard.tapBtnShare(fileName); });
        icon("images/buttons/btn_save.png", "btnSave", 75)
            .addTapListener([this, fileName](const engine::TapEvent&) {
                return game_.postcard.tapSavePostcardFileToDevicePhotos(fileName);
            });
        // An index and not a Row pointer, because rows_ may move its elements as it grows.
        const std::size_t index = rows_.size();
        icon("images/buttons/btn_trash.png", "btnTrash", 125)
            .addTapListener([this, index](const engine::TapEvent&) { return tapDeletePostcard(index); });
        return row;
    }

    enum class Marked { no, forDeleting };
    static void setFrame(engine::Rectangle* frame, Marked marked) {
        frame->strokeColor =
            marked == Marked::forDeleting ? engine::Color{0.8F, 0, 0, 1} : engine::Color{1, 1, 1, 1};
        frame->strokeWidth = marked == Marked::forDeleting ? 10 : 2;
    }

    bool tapDeletePostcard(std::size_t index) {
        Core& core = game_.core;
        core.playSoundFX(Sound::menuButtonClick);
        // The thick red frame shows which postcard the question is about while the alert is open.
        setFrame(rows_[index].frame, Marked::forDeleting);
        game_.engine.alert(core.getLangText(Text::postcardConfirmDeleteHeader), "",
                           {{core.getLangText(Text::btnDelete)}, {core.getLangText(Text::btnCancel)}},
                           [this, index](std::size_t answer) {
                               // Answers count from 0 in the order of the button list, so 0 is
                               // delete; any other answer restores the plain frame.
                               if (answer == 0)
                                   deleteRow(index);
                               else
                                   setFrame(rows_[index].frame, Marked::no);
                           });
        return true;
    }

    void deleteRow(std::size_t index) {
        Row& deleted = rows_[index];
        // A second confirmation for the same row ends here, so its height is not taken off twice
        // and its file name is not passed on again.
        if (!deleted.shown)
            return;
        deleted.shown = false;
        tween(*deleted.group, {.alpha = 0}, 100ms);
        // Each row below moves up into the place of the shown row above it.
        double freedTop = deleted.top;
        for (std::size_t below = index + 1; below < rows_.size(); ++below) {
            Row& row = rows_[below];
            if (!row.shown)
                continue;
            std::swap(row.top, freedTop);
            tween(*row.group, {.y = topMargin + row.top}, 150ms);
        }
        scroll_->scrollHeight -= deleted.height + rowGap;
        game_.postcard.deletePostcard(deleted.fileName);
    }

    engine::ScrollView* scroll_ = nullptr;
    engine::Picture* back_ = nullptr;
    std::vector<Row> rows_;
};

}  // namespace

void definePostcards(Game& game) {
    game.engine.scenes().define("scene_postcards",
                                [&game] { return std::make_unique<ScenePostcards>(game); });
}

}  // namespace velmoria::game
