// The start-up sequence, in the order the rest of the game relies on.
#include "game/game.hpp"

namespace velmoria::game {

namespace {

Geometry geometryOf(const engine::Viewport& viewport) {
    Geometry geometry;
    geometry.screenLeft = viewport.left();
    geometry.screenRight = viewport.right();
    geometry.screenTop = viewport.top();
    geometry.screenBottom = viewport.bottom();
    geometry.screenWidth = viewport.visible.width;
    geometry.screenHeight = viewport.visible.height;
    return geometry;
}

DeviceReport reportOf(engine::System& system) {
    DeviceReport report;
    report.model = system.deviceModel();
    report.simulator = system.isSimulator();
    report.pixelWidth = system.screenPixels().width;
    report.pixelHeight = system.screenPixels().height;
    return report;
}

}  // namespace

Build buildFrom(const BuildConstants& constants) {
    Build build;
    if (constants.publishForAppStore >= 1 && constants.publishForAppStore <= 5)
        build.store = static_cast<Store>(constants.publishForAppStore);
    build.desktop = constants.publishOnDesktop;
    build.skipIntro = constants.appSkipIntro;
    return build;
}

Game::Game(engine::Engine& engineToUse, Build buildToUse, GameServices services)
    : engine(engineToUse),
      build(std::move(buildToUse)),
      geometry(geometryOf(engine.viewport())),
      device(Device::from(build, reportOf(engine.machineSystem()), geometry)),
      storage(engine.files()),
      analytics(build, device, services.analytics),
      core(*this),
      hints(*this),
      postcard(*this),
      hintDialog(*this),
      inventory(*this),
      message(*this),
      maze(*this),
      hud(*this),
      localization(settings, [this] { core.saveSettings(); }),
      random(services.seed) {}

Game::~Game() {
    // The scenes go first: a room on screen still holds channels and pictures through the game.
    engine.scenes().closeAll();
    engine.gameScope().end();
    hud.destroy();
    core.unload();
}

// The player's language, or English where it lacks a file. Eighteen files are a lot to read before
// the first frame, so each is read when it is first asked for.
const Language& Game::language() const {
    static const Language none;
    if (const Language* chosen = languageNamed(settings.language))
        return *chosen;
    const Language* english = languageNamed("english");
    return english != nullptr ? *english : none;
}

const Language* Game::languageNamed(const std::string& key) const {
    if (auto found = languages.find(key); found != languages.end())
        return &found->second;
    if (!isLanguageKey(key))
        return nullptr;
    const auto content = engine.assets().read("texts/" + key + ".json");
    if (!content)
        return nullptr;
    const TouchWords words = build.desktop ? TouchWords::click : TouchWords::tap;
    return &(languages[key] = parseLanguage(*content, words));
}

void Game::start() {
    // The build constants, the device and the geometry were taken when the game was made.
    if (device.isAndroid)
        engine.machineSystem().useStickyImmersiveMode();
    engine.machineSystem().hideStatusBar();
    // Resize handlers run oldest first: the geometry is brought up to date before anything is
    // placed by it.
    engine.gameScope().onResize([this] { onResize(); });

    analytics.start();
    core.load();
    // The satchel lays the saved progress over its defaults first, so that every module after it
    // finds the saved state in place.
    records.layOver(storage, Table::steps);
    records.layOver(storage, Table::items);
    ReadReport settingsRead;
    records.layOver(storage, Table::settings, &settingsRead);
    inventory.itemsHolderOpen = false;
    inventory.currentSelectedItem.clear();
    inventory.startItemNumber = 1;
    hud.groupHUDVisible = false;
    localization.repairOnLoad();

    introAnimationCompleted = false;
    preventPopups = false;
    hud.create();

    std::string firstScene = "scene_launch";
    // The other three saved records; progress, satchel and settings were laid over above.
    for (Table table : {Table::slideshow, Table::mapScenes, Table::postcards})
        records.layOver(storage, table);
    if (build.skipIntro && !settings.currentScene.empty())
        firstScene = settings.currentScene;
    runPatchfile(records, settingsRead, storage);
    inventory.removeItemFromInventory("camera");
    inventory.removeItemFromInventory("hints");
    core.prepareAudio();
    localization.loadLanguage(build, deviceLanguagesOf(engine.machineSystem()));

    if (!engine.scenes().isDefined(firstScene))
        firstScene = "scene_launch";
    if (engine.scenes().isDefined(firstScene))
        engine.scenes().go(firstScene);

    // Coming back from the background, Google's and Amazon's devices show their system bars again.
    if (device.isGoogle || device.isAmazon)
        engine.gameScope().onSystem([this](engine::SystemEvent event) {
            if (event == engine::SystemEvent::resume)
                engine.machineSystem().useStickyImmersiveMode();
        });
    // An unhandled error reaches the game through reportUnhandledError from the program's entry point.
    engine.gameScope().onResize([this] { hud.place(); });
}

void Game::resetGame() {
    const std::string language = settings.language;
    for (Table table : {Table::settings, Table::steps, Table::items, Table::slideshow, Table::mapScenes})
        storage.deleteTable(fileName(table));
    records.resetForNewGame();
    core.restartGameplayTimer();
    inventory.startItemNumber = 1;
    inventory.loadItems();
    engine.gameScope().after(4000ms, [this, language] {
        core.fadeToScene("scene_main_menu", 450ms, {{"gameReset", true}, {"language", language}});
    });
}

bool Game::reportUnhandledError(std::string_view error, std::string_view trace) {
    analytics.reportError(engine.scenes().currentName(), error, trace);
    return build.passErrorsToPlatform;
}

void Game::onResize() {
    const double startUpHeight = geometry.screenHeight;
    geometry = geometryOf(engine.viewport());
    geometry.screenHeight = startUpHeight;
}

std::unique_ptr<Game> startGame(engine::Engine& engine, const Build& build, GameServices services) {
    auto game = std::make_unique<Game>(engine, build, services);
    defineScenes(*game);
    game->start();
    return game;
}

}  // namespace velmoria::game
