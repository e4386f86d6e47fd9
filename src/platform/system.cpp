// Desktop services. The browser is started directly with the address as its one argument, never
// through a shell, so an address cannot become a command.
#include "platform/system.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "platform/files.hpp"

// Carries out the engine's system services with POSIX process calls, environment variables and the
// standard file library. An address must pass a filter before a helper program is spawned with it,
// and that program's exit status becomes the service result. The Pictures folder is worked out
// from the environment and a small configuration file, and saved pictures are copied into the
// folder chosen at construction.
extern char** environ;

namespace velmoria::platform {

DesktopSystem::DesktopSystem(DesktopFiles& files, std::function<void()> onExitRequest,
                             std::filesystem::path pictures)
    : files_(files), onExitRequest_(std::move(onExitRequest)), pictures_(std::move(pictures)) {}

bool isSafeAddress(std::string_view address) {
    if (!(address.starts_with("https://") || address.starts_with("http://") ||
          address.starts_with("mailto:")))
        return false;
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be negative
    // and fall below 0x21. As it is, bytes from 0x80 up pass, while the space (0x20) is refused
    // along with the control codes.
    for (char c : address)
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7F)
            return false;
    return address.size() < 4096;
}

engine::ServiceResult DesktopSystem::openAddress(std::string_view address) {
    if (!isSafeAddress(address))
        return engine::ServiceResult::failed;
    // The argument list needs writable strings that end in a zero byte, which a string_view does
    // not promise.
    std::string argument(address);
    char program[] = "xdg-open";
    char* arguments[] = {program, argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // The program is looked up in PATH. The call returns an error number, and on failure there is
    // no child to wait for.
    int result = posix_spawnp(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0)
        return engine::ServiceResult::unavailable;
    // xdg-open hands the address over and returns at once; reap it so no zombie stays.
    int status = 0;
    waitpid(child, &status, 0);
    // The exit code means something only after a normal exit, so a child ended by a signal is
    // sorted out first and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? engine::ServiceResult::done
                                                         : engine::ServiceResult::failed;
}

std::filesystem::path picturesFolder() {
    const char* home = std::getenv("HOME");
    std::filesystem::path homePath = home != nullptr ? home : "/tmp";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An empty or relative XDG_CONFIG_HOME is passed over, as its first character is not a slash.
    std::filesystem::path configPath = config != nullptr && config[0] == '/' ? config : homePath / ".config";
    return picturesFolder(homePath, configPath);
}

std::filesystem::path picturesFolder(const std::filesystem::path& homePath,
                                     const std::filesystem::path& configPath) {
    std::ifstream dirs(configPath / "user-dirs.dirs");
    std::string line;
    while (std::getline(dirs, line)) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        if (!line.starts_with(key) || !line.ends_with("\""))
            continue;
        // A value written as "$HOME/Bilder" comes out without its quotes. If the line is nothing
        // but the key, the count wraps round to the largest size; substr then yields an empty
        // string, which none of the tests below accepts.
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value == "$HOME")
            break;  // pictures would land loose in the home folder: keep them in Pictures
        // The six characters dropped include the slash, since appending a path that starts with
        // one would replace homePath.
        if (value.starts_with("$HOME/"))
            return homePath / value.substr(6);
        if (value.starts_with("/"))
            return value;
    }
    return homePath / "Pictures";
}

engine::ServiceResult DesktopSystem::savePictureToPhotoLibrary(engine::Folder folder, std::string_view name) {
    auto source = files_.pathOf(folder, name);
    if (!source)
        return engine::ServiceResult::failed;
    std::error_code error;
    const std::filesystem::path& target = pictures_;
    std::filesystem::create_directories(target, error);
    // The copy sets the same error code anew, so a folder that could not be made shows up as a
    // failed copy.
    std::filesystem::copy_file(*source, target / std::string(name),
                               std::filesystem::copy_options::overwrite_existing, error);
    return error ? engine::ServiceResult::failed : engine::ServiceResult::done;
}

std::string DesktopSystem::deviceModel() const {
    return "Desktop";
}

std::string DesktopSystem::preferredLanguage() const {
    // LANGUAGE lists preferences first; then the message locale as the C library resolves it.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || value[0] == '\0')
            continue;
        std::string_view first(value);
        // Without a colon, find gives npos and the whole value stays. "de:en" gives "de"; ":en"
        // gives an empty entry, and the next variable is tried.
        first = first.substr(0, first.find(':'));
        if (!first.empty())
            return engine::languageFromLocale(first);
    }
    return "en";
}

std::int64_t DesktopSystem::secondsSinceEpoch() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

engine::Size DesktopSystem::screenPixels() const {
    return screenPixels_;
}

void DesktopSystem::requestExit() {
    // Calling an empty std::function throws, so a system built without a handler ignores the
    // request.
    if (onExitRequest_)
        onExitRequest_();
}

}  // namespace velmoria::platform
