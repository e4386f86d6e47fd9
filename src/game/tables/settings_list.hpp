// Every key of the player's settings, listed once: its type, its saved name, the rule a saved value
// must meet, and its value in a new game. The puzzle states are changed element by element by their
// own puzzles; a saved list of another length than its default is refused as a whole.
#pragma once

// X(type, name, rule, value in a new game...)
#define VELMORIA_SETTINGS(X)                                                                                 \
    X(std::string, currentScene, resumePoint, "")                                                            \
    X(std::string, currentSceneMusicType, musicType, "story")                                                \
    X(std::string, language, languageKey, "english")                                                         \
    X(bool, checkDeviceLanguage, anything, true)                                                             \
    X(OptionalNumber, gameplayTimerTime, anything, 0.0)                                                      \
    X(double, timestampGameStarted, anything, 0.0)                                                           \
    X(double, timestampGameCompleted, anything, 0.0)                                                         \
    X(bool, overlayWasHUDOpen, anything, false)                                                              \
    X(bool, overlayHowToPlayClosed, anything, false)                                                         \
    X(int, overlayPostcardSceneCount, postcardCount, 0)                                                      \
    X(bool, overlayPostcardsFeatureClosed, anything, false)                                                  \
    X(int, overlayRateAppSceneCount, rateCount, 0)                                                           \
    X(bool, overlayRateAppClosed, anything, false)                                                           \
    X(double, soundVolume, unitInterval, 0.75)                                                               \
    X(double, musicVolume, unitInterval, 0.25)                                                               \
    X(bool, tooltipTouchPathShown, anything, false)                                                          \
    X(bool, showTooltipTouchCamera, anything, true)                                                          \
    X(bool, showTooltipBackButton, anything, true)                                                           \
    X(double, mapScale, mapScaleRange, 0.6)                                                                  \
    X(OptionalInt, cameraSlideNumber, slideNumber)                                                           \
    /* the state of every puzzle */                                                                          \
    X(std::vector<int>, puzzleHouseOfficeBookcase, anything, 0, 0, 0, 0, 0, 0, 0, 0)                         \
    X(std::vector<int>, puzzleHouseOfficeWall, anything, 90, 270, 180, 90, 90, 180, 270, 180, 180, 180, 270, \
      180, 90, 270, 180, 270, 270, 180, 90, 90, 90, 180, 90, 270)                                            \
    X(std::vector<int>, puzzleIslandHouseSideYardDoor, anything, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 0, 1, 0,   \
      0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1)                                                                       \
    X(std::vector<double>, puzzleIslandMountainOverlookSculpture, anything, 40, 100, 240)                    \
    X(double, puzzleIslandLighthousePathCaveWallRotation, anything, 0.0)                                     \
    X(std::vector<SymbolState>, puzzleLighthousePathCaveWallSymbols, anything, SymbolState{}, SymbolState{}, \
      SymbolState{}, SymbolState{}, SymbolState{}, SymbolState{}, SymbolState{}, SymbolState{})              \
    X(std::vector<std::string>, puzzleIslandLighthouseDockShed, anything, "blank", "blank", "blank",         \
      "blank", "blank", "blank", "blank", "blank", "blank", "blank", "blank", "blank", "blank", "blank",     \
      "blank", "blank")                                                                                      \
    X(std::vector<int>, puzzleIslandMountainTrail1Sculpture, anything, 0, 0)                                 \
    X(std::vector<int>, puzzleIslandMountainTrail2Sculpture, anything, 0, 0)                                 \
    X(std::vector<int>, puzzleAcrTrail2Door, anything, 270, 90, 90, 90, 270, 270, 90, 270, 90, 90, 270, 90,  \
      270, 270, 90, 90, 270, 90, 270, 90, 270, 90, 90, 270, 90)                                              \
    X(std::vector<int>, puzzleAcrCourtyard2Post, anything, 0, 0, 0, 0, 0, 0, 0, 0)                           \
    X(std::vector<int>, puzzleLighthouseFloor1Wall, anything, 135, 270, 180, 45, 0, 90, 225)                 \
    X(std::vector<double>, puzzleIslandLighthouseFloor2Wall, anything, 220, 110, 180)                        \
    X(std::vector<double>, puzzleIslandLighthouseFloor3Lamp, anything, 45, 65)                               \
    X(std::vector<Point>, puzzleIslandLighthouseFloor3Drawer, anything, Point{832, 525}, Point{209, 273},    \
      Point{238, 543}, Point{883, 341}, Point{761, 411}, Point{771, 232}, Point{277, 378})                   \
    X(std::vector<Point>, puzzleLabBeachBox, anything, Point{512, 383}, Point{360, 383}, Point{512, 232},    \
      Point{664, 534}, Point{360, 232}, Point{664, 383}, Point{664, 232}, Point{512, 534}, Point{360, 534})  \
    X(std::vector<int>, puzzleAcrLedge2Cave1Door, anything, 0, 0, 0, 0)                                      \
    X(std::vector<std::string>, puzzleAcrTrail1Cherub, anything, "right", "right", "forward", "forward")     \
    X(std::vector<int>, puzzleAcrTrail1Columns, anything, 1, 1, 1, 1)                                        \
    X(double, puzzleLabLobbyTopWall, anything, 0.0)                                                          \
    X(std::vector<double>, puzzleLabLobbyTopFloor, anything, 384, 384, 384, 384)                             \
    X(std::vector<std::string>, puzzleLabHallWall, anything, "sym_3", "1", "2", "3", "1", "1", "3", "2",     \
      "3", "1", "sym_1", "2", "", "1", "3", "2", "2", "3", "1", "2", "sym_2", "3", "1", "2", "2")            \
    X(std::vector<Point>, puzzleLabRoomLeftFloor, anything, Point{328, 216}, Point{264, 326},                \
      Point{266, 456}, Point{336, 566}, Point{708, 217}, Point{772, 327}, Point{770, 456}, Point{701, 566})  \
    X(std::vector<DiscPlacement>, puzzleAcrTempleOutsideDoor, anything, DiscPlacement{0, 0, 270},            \
      DiscPlacement{0, 0, 90}, DiscPlacement{0, 0, 180}, DiscPlacement{0, 0, 180}, DiscPlacement{0, 0, 90},  \
      DiscPlacement{0, 0, 270})                                                                              \
    X(std::vector<double>, puzzleAcrTemple1Wall, anything, 90, 90)                                           \
    X(int, puzzleAcrTemple1WallLastMedallionMoving, medallionNumber, 2)                                      \
    X(std::vector<int>, puzzleAcrTemple1Disc, anything, 0, 0, 0, 0, 0, 0)                                    \
    X(std::vector<int>, puzzleLabRoomRightBalconyMachineRotations, anything, 0, 0, 0, 0, 0, 0)               \
    X(std::vector<Point>, puzzleLabRoomRightBalconyMachineDraggable, anything, Point{198, 258},              \
      Point{198, 384}, Point{198, 509}, Point{826, 258}, Point{826, 384}, Point{826, 509})                   \
    X(std::vector<int>, puzzleLabBeachLabRightMachineSequence, machineSequence)                              \
    X(double, puzzleLabBeachLabRightMachineRotation, anything, 0.0)                                          \
    X(std::vector<int>, puzzleLabLowerRightWall, anything, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0)                     \
    X(std::vector<int>, puzzleLabLowerRightWallReversed, anything, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)             \
    X(std::vector<int>, puzzleLabBeachLabLeftDoor, anything, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)                   \
    X(std::vector<Point>, puzzleAcrTemple2Pedestal, anything, Point{512, 384}, Point{512, 224},              \
      Point{512, 544}, Point{652, 304}, Point{652, 464}, Point{372, 464}, Point{372, 304})                   \
    /* end of the list */
