// Reading the studio's places files: what a scene asks for by name, and what a damaged file gives.
#include <gtest/gtest.h>

#include "game/forms/places.hpp"

namespace velmoria::game {
namespace {

// Parses places text and looks boxes up by name, with pictures and boxes kept in separate tables.
// An entry with a missing or non-numeric side is dropped alone, so its neighbours still load and a
// lookup of it gives nothing. The centre is the corner plus half the size: 500 + 160 / 2 = 580 and
// 400 + 150 / 2 = 475.
TEST(HousePlaces, PicturesAndBoxesAreFoundByName) {
    const auto places = Places::parse(R"({
        "pictures": {"images/objects/obj_house_study_firewood.jpg": {"x": 530, "y": 440, "width": 100, "height": 60.5}},
        "boxes": {"fireplace": {"x": 500, "y": 400, "width": 160, "height": 150},
                  "broken": {"x": 1, "y": 2, "width": "wide", "height": 4},
                  "short": {"x": 1, "y": 2}}
    })");
    ASSERT_TRUE(places);
    EXPECT_EQ(places->picture("images/objects/obj_house_study_firewood.jpg"),
              (engine::Box{530, 440, 100, 60.5}));
    EXPECT_EQ(places->box("fireplace"), (engine::Box{500, 400, 160, 150}));
    EXPECT_EQ(centreOf(*places->box("fireplace")), (engine::Point{580, 475}));
    EXPECT_FALSE(places->box("broken"));
    EXPECT_FALSE(places->box("short"));
    EXPECT_FALSE(places->box("door"));
    EXPECT_FALSE(places->picture("fireplace"));  // pictures and boxes are apart
}

TEST(HousePlaces, DamagedFilesGiveNothingAndMergingLaysOneOverAnother) {
    EXPECT_FALSE(Places::parse("{\"pictures\": "));
    EXPECT_FALSE(Places::parse("[1, 2]"));
    auto room = Places::parse(R"({"boxes": {"door": {"x": 0, "y": 0, "width": 10, "height": 10}}})");
    // Pictures given as a list are passed over and the boxes still load; a list at the top level
    // fails the whole file.
    const auto closeUp =
        Places::parse(R"({"pictures": [], "boxes": {"door": {"x": 5, "y": 0, "width": 10, "height": 10}}})");
    ASSERT_TRUE(room && closeUp);
    room->merge(*closeUp);
    EXPECT_EQ(room->box("door")->x, 5);
}

}  // namespace
}  // namespace velmoria::game
