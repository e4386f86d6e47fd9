// Files kept in memory for the game's tests, with a switch that makes every replace fail as a full
// disk would, leaving the old content in place.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/files.hpp"

namespace velmoria::testing {

class MemoryFiles final : public engine::Files {
public:
    std::optional<std::string> read(engine::Folder folder, std::string_view name) override {
        const auto found = files.find({folder, std::string(name)});
        if (found == files.end())
            return std::nullopt;
        return found->second;
    }

    bool replace(engine::Folder folder, std::string_view name, std::string_view content) override {
        ++replaceCount;
        if (failReplace)
            return false;
        files[{folder, std::string(name)}] = std::string(content);
        return true;
    }

    void remove(engine::Folder folder, std::string_view name) override {
        files.erase({folder, std::string(name)});
    }

    bool rename(engine::Folder folder, std::string_view from, std::string_view to) override {
        const auto found = files.find({folder, std::string(from)});
        if (found == files.end())
            return false;
        files[{folder, std::string(to)}] = found->second;
        files.erase(found);
        return true;
    }

    std::vector<std::string> list(engine::Folder folder) override {
        std::vector<std::string> names;
        for (const auto& [key, content] : files)
            if (key.first == folder)
                names.push_back(key.second);
        return names;
    }

    // The documents folder, where every saved table lives.
    std::string& document(const std::string& name) { return files[{engine::Folder::documents, name}]; }
    bool hasDocument(const std::string& name) const {
        return files.contains({engine::Folder::documents, name});
    }

    std::map<std::pair<engine::Folder, std::string>, std::string> files;
    bool failReplace = false;
    int replaceCount = 0;
};

}  // namespace velmoria::testing
