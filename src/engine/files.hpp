// What the game needs of a machine's file system: whole files read, replaced and removed by
// name in one of three folders. Names are plain file names; no caller builds a path.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmoria::engine {

enum class Folder { documents, caches, temporary };

class Files {
public:
    virtual ~Files() = default;

    // The whole content of the file, or nothing when it cannot be read.
    virtual std::optional<std::string> read(Folder folder, std::string_view name) = 0;

    // Replaces the file's content as one step: afterwards the file holds either the old content
    // or the new, never a mixture. False when the new content could not be made durable.
    virtual bool replace(Folder folder, std::string_view name, std::string_view content) = 0;

    // Removes the file; a file that is already gone is no failure.
    virtual void remove(Folder folder, std::string_view name) = 0;

    // Gives the file another name in the same folder, replacing any file of that name.
    virtual bool rename(Folder folder, std::string_view from, std::string_view to) = 0;

    // The plain names of the files in the folder.
    virtual std::vector<std::string> list(Folder folder) = 0;
};

// How a picture saved in a folder is named where pictures are named by path ("@documents/name.png"),
// and back: assets never begin with "@".
std::string savedPicturePath(Folder folder, std::string_view name);
std::optional<std::pair<Folder, std::string>> savedPictureOf(std::string_view path);

// True for a name that stays inside its folder: no separator, not "." or "..", not empty.
bool isPlainFileName(std::string_view name);

}  // namespace velmoria::engine
