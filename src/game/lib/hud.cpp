// The heads-up display's frame: its layer and the fast-travel tooltip.
#include "game/lib/hud.hpp"

#include "game/game.hpp"

namespace velmoria::game {

void Hud::create() {
    engine::Engine& engine = game_.engine;
    group = &engine.stage().add<engine::Group>();
    group->name = "hud";
    group->anchorX = group->anchorY = 0;

    groupHelpDialog = &group->add<engine::Group>();
    groupHelpDialog->name = "groupHelpDialog";
    groupHelpDialog->anchorX = groupHelpDialog->anchorY = 0;
    groupHelpDialog->alpha = 0;
    auto& panel = groupHelpDialog->add<engine::RoundedRectangle>(600, 320, 8);
    panel.x = game_.geometry.centerX;
    panel.y = game_.geometry.centerY;
    panel.fill = engine::Color::bytes(0, 0, 0, 0.85f);
    auto dialogText = [&](double y, double size, const char* font) {
        engine::Text& text = engine.newText(*groupHelpDialog, "",
                                            {.font = font,
                                             .fontSize = size,
                                             .fill = engine::Color::bytes(224, 202, 118),
                                             .width = 540,
                                             .align = engine::TextAlign::center,
                                             .emboss = std::nullopt});
        text.x = game_.geometry.centerX;
        text.y = game_.geometry.centerY + y;
        return &text;
    };
    helpDialogHeaderText = dialogText(-120, 30, "GeorgiaBold.ttf");
    helpDialogText = dialogText(-40, 24, "Georgia.ttf");
    helpDialogNeedMoreHelpText = dialogText(50, 20, "Georgia.ttf");
    btnHelpDialogWatchVideoText = dialogText(110, 22, "GeorgiaBold.ttf");

    fastTravelTooltipToucharea = &engine.stage().add<engine::Rectangle>(contentWidth, contentHeight);
    fastTravelTooltipToucharea->name = "fastTravelTooltipToucharea";
    fastTravelTooltipToucharea->x = game_.geometry.centerX;
    fastTravelTooltipToucharea->y = game_.geometry.centerY;
    fastTravelTooltipToucharea->alpha = 0;
    fastTravelTooltipToucharea->isHitTestable = false;
    fastTravelTooltipToucharea->addTouchListener(
        [this](const engine::TouchEvent& event) { return game_.core.touchFastTravelToucharea(event); });

    fastTravelTooltip = &engine.stage().add<engine::Group>();
    fastTravelTooltip->name = "fastTravelTooltip";
    fastTravelTooltip->anchorX = fastTravelTooltip->anchorY = 0;
    fastTravelTooltip->alpha = 0;
    auto& box = fastTravelTooltip->add<engine::RoundedRectangle>(300, 70, 8);
    fastTravelTooltipBox = &box;
    box.fill = engine::Color::bytes(0, 0, 0, 0.8f);
    box.addTouchListener(
        [this](const engine::TouchEvent& event) { return game_.core.touchFastTravelToucharea(event); });
    fastTravelTooltipText = &engine.newText(*fastTravelTooltip, "",
                                            {.font = "Georgia.ttf",
                                             .fontSize = 20,
                                             .fill = engine::Color::bytes(224, 202, 118),
                                             .width = 280,
                                             .align = engine::TextAlign::center,
                                             .emboss = std::nullopt});
    place();
}

void Hud::place() {
    if (!fastTravelTooltipBox)
        return;
    // Above the map button at the lower right.
    fastTravelTooltipBox->x = game_.geometry.screenRight - 170;
    fastTravelTooltipBox->y = game_.geometry.screenBottom - 160;
    fastTravelTooltipText->x = fastTravelTooltipBox->x;
    fastTravelTooltipText->y = fastTravelTooltipBox->y;
}

void Hud::destroy() {
    for (engine::DisplayObject* object : {static_cast<engine::DisplayObject*>(group),
                                          static_cast<engine::DisplayObject*>(fastTravelTooltipToucharea),
                                          static_cast<engine::DisplayObject*>(fastTravelTooltip)})
        if (object)
            object->removeSelf();
    group = nullptr;
    fastTravelTooltip = nullptr;
    fastTravelTooltipBox = nullptr;
    fastTravelTooltipText = nullptr;
    fastTravelTooltipToucharea = nullptr;
}

void Hud::show() {
    groupHUDVisible = true;
    if (group)
        group->alpha = 1;
}

void Hud::hide() {
    groupHUDVisible = false;
    if (group)
        group->alpha = 0;
}

}  // namespace velmoria::game
