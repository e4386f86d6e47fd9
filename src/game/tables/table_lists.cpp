// Reading the saved lists: unknown, repeated or mistyped entries are dropped, the rest kept in order.
#include "game/tables/table_lists.hpp"

#include <algorithm>

#include "engine/files.hpp"
#include "game/tables/scene_names.hpp"

namespace velmoria::game {

namespace {

// Taking the array by reference lets the compiler deduce its length. The search compares each
// entry with a string_view, so characters are compared, not pointers.
template <std::size_t count>
bool listed(const char* const (&list)[count], std::string_view id) {
    return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

// Keeps the first of several equal entries. For items, ["axe", 5, "axe", "rope"] gives "axe",
// "rope".
template <typename Accept>
std::vector<std::string> stringsFromJson(const Json& json, Accept accept) {
    std::vector<std::string> list;
    if (!json.is_array())
        return list;
    for (const Json& entry : json) {
        if (!entry.is_string())
            continue;
        std::string id = entry.get<std::string>();
        if (accept(id) && std::find(list.begin(), list.end(), id) == list.end())
            list.push_back(std::move(id));
    }
    return list;
}

}  // namespace

bool isItemId(std::string_view id) {
    return listed(itemIds, id);
}
bool isPhotoId(std::string_view id) {
    return listed(photoIds, id);
}

bool isMapKey(std::string_view key) {
    // Each scene name is converted to its map key for the comparison, so no second list of keys
    // has to be kept in step with sceneNames.
    return std::any_of(std::begin(sceneNames), std::end(sceneNames),
                       [key](const char* scene) { return mapKeyOf(scene) == key; });
}

bool isPostcardFileName(std::string_view name) {
    return engine::isPlainFileName(name) && name.starts_with("postcard_") && name.ends_with(".png");
}

bool isListShape(const Json& json) {
    return json.is_array() || (json.is_object() && json.empty());
}
bool isObjectShape(const Json& json) {
    return json.is_object() || (json.is_array() && json.empty());
}

Json toJson(const std::vector<std::string>& list) {
    return Json(list);
}

// Written as an object with true for each place, the form mapScenesFromJson reads back. No places
// give an empty object, not null.
Json toJson(const MapScenes& places) {
    Json json = Json::object();
    for (const std::string& key : places) json[key] = true;
    return json;
}

Items itemsFromJson(const Json& json) {
    return stringsFromJson(json, isItemId);
}
Slideshow slideshowFromJson(const Json& json) {
    return stringsFromJson(json, isPhotoId);
}
Postcards postcardsFromJson(const Json& json) {
    return stringsFromJson(json, isPostcardFileName);
}

MapScenes mapScenesFromJson(const Json& json) {
    MapScenes places;
    if (!json.is_object())
        return places;
    for (const auto& [key, value] : json.items())
        if (value.is_boolean() && value.get<bool>() && isMapKey(key))
            places.insert(key);
    return places;
}

}  // namespace velmoria::game
