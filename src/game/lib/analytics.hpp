// Reports of what the player presses, the play time and unhandled errors, handed to two analytics
// services. Desktop builds and the development simulator report nothing at all; nothing in play waits
// for a report or reads an answer.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/build.hpp"
#include "game/lib/device.hpp"

namespace velmoria::game {

// The first kind of service: events of a category and an action.
class CategoryEventService {
public:
    virtual ~CategoryEventService() = default;
    virtual void start(std::string_view appName, std::string_view trackingId) = 0;
    virtual void logEvent(std::string_view category, std::string_view action) = 0;
};

// The second kind: events of one name with optional named texts; it also collects crash reports.
class NamedEventService {
public:
    virtual ~NamedEventService() = default;
    virtual void start(std::string_view apiKey) = 0;
    virtual void logEvent(std::string_view name, const std::map<std::string, std::string>& parameters) = 0;
};

// The services a game is given; either may be absent (the desktop platform gives none).
struct AnalyticsServices {
    CategoryEventService* categoryEvents = nullptr;
    NamedEventService* namedEvents = nullptr;
};

class Analytics {
public:
    Analytics(const Build& build, const Device& device, AnalyticsServices services);

    // Starts the services this build uses; called once at start-up.
    void start();
    void logEvent(std::string_view category, std::string_view action);
    // One play-time figure ("Gameplay Days" with `days`, "Gameplay Hours" with `hours`).
    void logFigure(std::string_view name, std::string_view parameter, std::string_view figure);
    // An error that no code caught, while the named scene was shown.
    void reportError(std::string_view sceneName, std::string_view message, std::string_view trace);

private:
    bool reports() const;
    bool usesCategoryEvents() const;

    const Build& build_;
    const Device& device_;
    AnalyticsServices services_;
};

}  // namespace velmoria::game
