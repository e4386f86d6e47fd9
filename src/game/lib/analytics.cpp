// Which build reports to which service, and in what form.
#include "game/lib/analytics.hpp"

namespace velmoria::game {

Analytics::Analytics(const Build& build, const Device& device, AnalyticsServices services)
    : build_(build), device_(device), services_(services) {}

// The gate for start, logEvent and logFigure: on a desktop build or in the simulator they return
// before touching either service.
bool Analytics::reports() const {
    return !build_.desktop && !device_.isSimulator;
}

// Amazon builds have no first service.
bool Analytics::usesCategoryEvents() const {
    // Also false when no such service was supplied, so callers may use the pointer without a check
    // of their own.
    return build_.store != Store::amazon && services_.categoryEvents;
}

void Analytics::start() {
    if (!reports())
        return;
    if (usesCategoryEvents())
        services_.categoryEvents->start(build_.analytics.appName, build_.analytics.trackingId);
    if (services_.namedEvents)
        services_.namedEvents->start(build_.analyticsApiKey());
}

// The first service takes category and action apart, the second one joined name: "Error" and "x"
// reach it as "Error: x", with no parameters.
void Analytics::logEvent(std::string_view category, std::string_view action) {
    if (!reports())
        return;
    if (usesCategoryEvents())
        services_.categoryEvents->logEvent(category, action);
    if (services_.namedEvents)
        services_.namedEvents->logEvent(std::string(category) + ": " + std::string(action), {});
}

// The first service gets the figure as the action under name, and parameter is dropped; only the
// second receives the parameter and figure as a pair.
void Analytics::logFigure(std::string_view name, std::string_view parameter, std::string_view figure) {
    if (!reports())
        return;
    if (usesCategoryEvents())
        services_.categoryEvents->logEvent(name, figure);
    if (services_.namedEvents)
        services_.namedEvents->logEvent(name, {{std::string(parameter), std::string(figure)}});
}

// Goes out through logEvent, so the simulator is filtered there; the scene name leads the action
// text in brackets.
void Analytics::reportError(std::string_view sceneName, std::string_view message, std::string_view trace) {
    if (build_.desktop)
        return;
    logEvent("Error", "(" + std::string(sceneName) + ") " + std::string(message) +
                          " [[Stack Trace]]:" + std::string(trace));
}

}  // namespace velmoria::game
