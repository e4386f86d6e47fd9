// The four saved lists beside settings and steps: the satchel (`items`), the clue photos
// (`slideshow`), the visited places (`mapScenes`) and the postcard files (`postcards`). Reading a
// saved list keeps only entries the game knows, since an id may later become part of a picture's path.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/fields.hpp"

namespace velmoria::game {

// Item ids in pick-up order, each at most once.
using Items = std::vector<std::string>;
// Clue-photo ids in the order taken, each at most once.
using Slideshow = std::vector<std::string>;
// Map keys of the places visited.
using MapScenes = std::set<std::string>;
// Postcard file names in the order made.
using Postcards = std::vector<std::string>;

// Every item that can lie in the satchel. An area that adds an item adds its id here.
inline constexpr const char* itemIds[] = {
    "acr_temple_door_brass_disc_1", "acr_temple_door_brass_disc_2", "acr_temple_door_brass_disc_3",
    "acr_temple_door_brass_disc_4", "acr_temple_door_brass_disc_5", "acr_temple_door_brass_disc_6",
    "aluminum_ingot", "aluminum_star", "axe", "blue_liquid_flask", "brass_dial_acropolis",
    "brass_dial_submarine", "brass_dial_zeppelin", "brass_key", "brass_staff", "bronze_key", "coin",
    "copper_key", "crowbar", "edelweiss", "feather", "firewood_1", "firewood_2", "gas_bottle", "gas_burner",
    "gas_tube", "glowing_liquid", "gold_medallion_1_acr_temple_1_wall", "gold_medallion_2_acr_temple_1_wall",
    "gold_record", "hand_mirror", "hat", "hedge_shears", "honeycomb", "house_office_wall_tile_1",
    "house_office_wall_tile_2", "iron_key", "large_brass_weight", "large_metal_gear", "matches",
    "metal_handle", "metal_wheel", "metal_wheel_handle", "movie_reel", "net", "oars", "pole_saw", "rope",
    "rubber_stopper", "seed", "silver_key", "square_key", "telescope", "water_carafe", "wood_box",
    "wood_mallet",
    // Clues: shown in the clue viewer, never selected for use.
    "clue_house_office_bookcase_soap", "clue_lighthouse_dock_shed_door_tablet",
    "clue_acr_trail_1_cherub_tablet", "clue_acr_trail_1_column_tablet", "clue_lab_lobby_top_floor_tablet",
    "clue_lab_room_left_floor_paper", "clue_lab_room_right_balcony_machine_parchment",
    // Satchel entries of older versions, known only so that start-up can take them out.
    "camera", "hints"};

// The nine clue photos the camera can take.
inline constexpr const char* photoIds[] = {"island_house_cave_wall",
                                           "island_house_lab_chalkboard",
                                           "island_house_theater_projector",
                                           "island_house_tower_corkboard",
                                           "island_mountain_overlook_sculpture",
                                           "island_mountain_overlook_telescope",
                                           "lab_beach_lab_center_wall",
                                           "acr_ledge_2_wall",
                                           "acr_trail_2_cave_wall"};

bool isItemId(std::string_view id);
bool isPhotoId(std::string_view id);
// A map key is the camelCase name of a room the game has.
bool isMapKey(std::string_view key);
// A name the postcard maker could have given: "postcard_" ... ".png", with no way out of its folder.
bool isPostcardFileName(std::string_view name);

// Whether a saved document has the form of its table at all. An empty array stands for an empty
// table of either kind, as an empty table may have been written that way.
bool isListShape(const Json& json);
bool isObjectShape(const Json& json);

Json toJson(const std::vector<std::string>& list);
Json toJson(const MapScenes& places);

Items itemsFromJson(const Json& json);
Slideshow slideshowFromJson(const Json& json);
MapScenes mapScenesFromJson(const Json& json);
Postcards postcardsFromJson(const Json& json);

}  // namespace velmoria::game
