// The hint chain's rows, in play order.
#include "game/tables/table_hints.hpp"

namespace velmoria::game {

namespace {

// Picks the one hint to give a player from the progress flags in Steps. nextUnfinishedStep walks
// these rows from the top and asks HintStep::met about each until one is not done; findNextHint
// then turns that row into text and a clip name. No position is kept between calls, so the flags
// alone decide the answer. Row order is therefore part of the logic: row 3 waits for itemHatTaken
// and row 7 for houseHallwayStatueHatPlaced, and if they were swapped the player would be told to
// use an item before being told to find it.
constexpr HintStep chain[] = {
    // House
    {{&Steps::itemWaterCarafeTaken}, HintPhrase::itemCanBeFound, "1", "velmoria001"},                   // 1
    {{&Steps::itemWoodBoxTaken}, HintPhrase::itemCanBeFound, "6", "velmoria002"},                       // 2
    {{&Steps::itemHatTaken}, HintPhrase::itemCanBeFound, "7", "velmoria003"},                           // 3
    {{&Steps::itemHandMirrorTaken}, HintPhrase::itemCanBeFound, "8", "velmoria004"},                    // 4
    {{&Steps::itemRubberStopperTaken}, HintPhrase::itemCanBeFound, "8", "velmoria005"},                 // 5
    {{&Steps::itemClueHouseOfficeBookcaseSoapTaken}, HintPhrase::itemCanBeFound, "8", "velmoria006"},   // 6
    {{&Steps::houseHallwayStatueHatPlaced}, HintPhrase::itemCanBeUsed, "4", "velmoria007"},             // 7
    {{&Steps::itemHouseOfficeWallTile1Taken}, HintPhrase::itemCanBeFound, "4", "velmoria008"},          // 8
    {{&Steps::houseHallwayBackDoorMirrorPlaced}, HintPhrase::itemCanBeUsed, "4", "velmoria009"},        // 9
    {{&Steps::itemFirewood1Taken}, HintPhrase::itemCanBeFound, "4", "velmoria010"},                     // 10
    {{&Steps::houseHallwayBackDoorOpen}, HintPhrase::interactWithObject, "4", "velmoria011"},           // 11
    {{&Steps::houseBasementLightOn}, HintPhrase::interactWithObject, "9", "velmoria012"},               // 12
    {{&Steps::itemWoodMallet1Taken}, HintPhrase::itemCanBeFound, "9", "velmoria013"},                   // 13
    {{&Steps::houseBasementStopperPlaced}, HintPhrase::itemCanBeUsed, "9", "velmoria014"},              // 14
    {{&Steps::houseBasementWaterPoured}, HintPhrase::itemCanBeUsed, "9", "velmoria015"},                // 15
    {{&Steps::itemHouseOfficeWallTile2Taken}, HintPhrase::itemCanBeFound, "9", "velmoria016"},          // 16
    {{&Steps::houseBedroomTopBottleBroken}, HintPhrase::itemCanBeUsed, "7", "velmoria017"},             // 17
    {{&Steps::itemBrassKeyTaken}, HintPhrase::itemCanBeFound, "7", "velmoria018"},                      // 18
    {{&Steps::houseStudyDoorOpen}, HintPhrase::interactWithObject, "1", "velmoria019"},                 // 19
    {{&Steps::houseOfficeChairMoved}, HintPhrase::interactWithObject, "2", "velmoria020"},              // 20
    {{&Steps::houseOfficeDeskUnlocked}, HintPhrase::itemCanBeUsed, "2", "velmoria021"},                 // 21
    {{&Steps::itemMatchesTaken}, HintPhrase::itemCanBeFound, "2", "velmoria022"},                       // 22
    {{&Steps::houseOfficeBookcasePuzzleSolved}, HintPhrase::clueCanBeUsed, "2", "velmoria023"},         // 23
    {{&Steps::houseStudyFirewoodPlaced}, HintPhrase::itemCanBeUsed, "1", "velmoria024"},                // 24
    {{&Steps::houseStudyFirewoodLit}, HintPhrase::itemCanBeUsed, "1", "velmoria025"},                   // 25
    {{&Steps::houseStudyWoodBoxPlaced}, HintPhrase::itemCanBeUsed, "1", "velmoria026"},                 // 26
    {{&Steps::itemMetalHandleTaken}, HintPhrase::itemCanBeTaken, "1", "velmoria027"},                   // 27
    {{&Steps::houseOfficeWallPuzzleTile1Placed}, HintPhrase::itemCanBeUsed, "2", "velmoria028"},        // 28
    {{&Steps::houseOfficeWallPuzzleTile2Placed}, HintPhrase::itemCanBeUsed, "2", "velmoria028"},        // 29
    {{&Steps::houseOfficeWallPuzzleSolved}, HintPhrase::puzzleToBeSolved, "2", "velmoria029"},          // 30
    {{&Steps::houseOfficeWallPuzzleHandlePlaced}, HintPhrase::itemCanBeUsed, "2", "velmoria030"},       // 31
    {{&Steps::houseOfficeWallPuzzleHandleTurned}, HintPhrase::interactWithObject, "2", "velmoria030"},  // 32
    {{&Steps::houseLibraryHiddenRoomLighthouseBookDialTurned},
     HintPhrase::interactWithObject,
     "10",
     "velmoria031"},  // 33
    // Island, first part
    {{&Steps::itemFirewood2Taken}, HintPhrase::itemCanBeFound, "18", "velmoria032"},                     // 34
    {{&Steps::itemNetTaken}, HintPhrase::itemCanBeFound, "20", "velmoria033"},                           // 35
    {{&Steps::islandTrail2BeesGone}, HintPhrase::itemCanBeUsed, "15", "velmoria034"},                    // 36
    {{&Steps::itemHoneycombTaken}, HintPhrase::itemCanBeFound, "15", "velmoria035"},                     // 37
    {{&Steps::islandTrail3HoneycombGivenToTroll}, HintPhrase::itemCanBeUsed, "17", "velmoria036"},       // 38
    {{&Steps::itemIronKeyTaken}, HintPhrase::itemCanBeFound, "26", "velmoria037"},                       // 39
    {{&Steps::islandLighthousePathCaveFirewoodPlaced}, HintPhrase::itemCanBeUsed, "26", "velmoria038"},  // 40
    {{&Steps::islandLighthousePathCaveFireplaceLit}, HintPhrase::itemCanBeUsed, "26", "velmoria038"},    // 41
    {{&Steps::islandMillOutsideDoorUnlocked}, HintPhrase::itemCanBeUsed, "18", "velmoria039"},           // 42
    {{&Steps::itemOarsTaken}, HintPhrase::itemCanBeFound, "19", "velmoria040"},                          // 43
    {{&Steps::islandLighthouseDockBoatOarsPlaced}, HintPhrase::itemCanBeUsed, "27", "velmoria041"},      // 44
    {{&Steps::islandHouseCaveDockFound}, HintPhrase::interactWithObject, "27", "velmoria042"},           // 45
    {{&Steps::itemAxeTaken}, HintPhrase::itemCanBeFound, "33", "velmoria043"},                           // 46
    {{&Steps::islandMountainOverlookSculpturePuzzleSolved},
     HintPhrase::puzzleToBeSolved,
     "37",
     "velmoria044"},  // 47
    {{&Steps::islandMountainOverlookSculptureClueFound},
     HintPhrase::clueCanBeFound,
     "37",
     "velmoria044"},                                                                                  // 48
    {{&Steps::islandHouseSideYardDoorPuzzleSolved}, HintPhrase::clueCanBeUsed, "34", "velmoria045"},  // 49
    {{&Steps::islandHouseUpstairsHallDoorLeftOpen},
     HintPhrase::interactWithObject,
     "43",
     "velmoria046"},                                                                                 // 50
    {{&Steps::islandHouseLabChalkboardClueFound}, HintPhrase::clueCanBeFound, "44", "velmoria047"},  // 51
    {{&Steps::islandMineOutsideBoardsRemoved}, HintPhrase::itemCanBeUsed, "21", "velmoria048"},      // 52
    {{&Steps::itemGasBottleTaken}, HintPhrase::itemCanBeFound, "22", "velmoria049"},                 // 53
    {{&Steps::islandLighthousePathCaveWallPuzzleSolved},
     HintPhrase::clueCanBeUsed,
     "26",
     "velmoria050"},                                                                           // 54
    {{&Steps::itemBrassDialAcropolisTaken}, HintPhrase::itemCanBeFound, "26", "velmoria051"},  // 55
    {{&Steps::itemEdelweissTaken}, HintPhrase::itemCanBeFound, "26", "velmoria051"},           // 56
    // Hub, acropolis dial
    {{&Steps::houseLibraryHiddenRoomAcropolisBookDialPlaced},
     HintPhrase::itemCanBeUsed,
     "10",
     "velmoria052"},  // 57
    {{&Steps::houseLibraryHiddenRoomAcropolisBookDialTurned},
     HintPhrase::interactWithObject,
     "10",
     "velmoria053"},  // 58
    // Acropolis gate
    {{&Steps::acrGateTabletMoved}, HintPhrase::interactWithObject, "54", "velmoria054"},                 // 59
    {{&Steps::itemlighthouseDockShedDoorTabletTaken}, HintPhrase::itemCanBeTaken, "54", "velmoria054"},  // 60
    // Island, second part
    {{&Steps::islandLighthouseDockShedPuzzleSolved}, HintPhrase::clueCanBeUsed, "27", "velmoria055"},   // 61
    {{&Steps::itemRopeTaken}, HintPhrase::itemCanBeFound, "27", "velmoria056"},                         // 62
    {{&Steps::itemCopperKeyTaken}, HintPhrase::itemCanBeFound, "27", "velmoria056"},                    // 63
    {{&Steps::itemPoleSawTaken}, HintPhrase::itemCanBeFound, "27", "velmoria056"},                      // 64
    {{&Steps::islandHouseUpstairsHallDoorRightOpen}, HintPhrase::itemCanBeUsed, "43", "velmoria057"},   // 65
    {{&Steps::islandHouseBedroomBenchLifted}, HintPhrase::interactWithObject, "45", "velmoria058"},     // 66
    {{&Steps::itemTelescopeTaken}, HintPhrase::itemCanBeFound, "45", "velmoria058"},                    // 67
    {{&Steps::islandMountainOverlookTelescopePlaced}, HintPhrase::itemCanBeUsed, "37", "velmoria059"},  // 68
    {{&Steps::islandMountainOverlookTelescopeClueFound},
     HintPhrase::interactWithObject,
     "37",
     "velmoria060"},  // 69
    {{&Steps::islandMontainTrail1SculpturePuzzleSolved},
     HintPhrase::clueCanBeUsed,
     "39",
     "velmoria061"},  // 70
    {{&Steps::islandMontainTrail2SculpturePuzzleSolved},
     HintPhrase::clueCanBeUsed,
     "38",
     "velmoria062"},                                                                            // 71
    {{&Steps::islandHouseCaveFound}, HintPhrase::interactWithObject, "34", "velmoria063"},      // 72
    {{&Steps::islandHouseCaveWallClueFound}, HintPhrase::clueCanBeFound, "35", "velmoria064"},  // 73
    {{&Steps::islandFountain1MonkeyEars, &Steps::islandFountain2MonkeyMouth,
      &Steps::islandFountain3MonkeyEyes},
     HintPhrase::clueCanBeUsed,
     "11, 14, & 16",
     "velmoria065"},                                                                             // 74
    {{&Steps::islandHouseCaveLeverMoved}, HintPhrase::interactWithObject, "35", "velmoria066"},  // 75
    // Acropolis, trail 2, courtyards and ledges
    {{&Steps::acrTrail2DoorPuzzleSolved}, HintPhrase::puzzleToBeSolved, "53", "velmoria067"},       // 76
    {{&Steps::acrTrail2Cave1BridgeDown}, HintPhrase::itemCanBeUsed, "55", "velmoria068"},           // 77
    {{&Steps::itemAcrTempleDoorBrassDisc1Taken}, HintPhrase::itemCanBeFound, "56", "velmoria069"},  // 78
    {{&Steps::acrCourtyard1FountainRaised}, HintPhrase::interactWithObject, "56", "velmoria070"},   // 79
    {{&Steps::acrGateDoorOpen}, HintPhrase::interactWithObject, "58", "velmoria071"},               // 80
    {{&Steps::acrCourtyard2PostPuzzleSolved}, HintPhrase::puzzleToBeSolved, "58", "velmoria072"},   // 81
    {{&Steps::itemSeedTaken}, HintPhrase::itemCanBeFound, "58", "velmoria073"},                     // 82
    {{&Steps::itemAcrTempleDoorBrassDisc2Taken}, HintPhrase::itemCanBeFound, "58", "velmoria073"},  // 83
    {{&Steps::acrLedge1RopePlaced}, HintPhrase::itemCanBeUsed, "60", "velmoria074"},                // 84
    {{&Steps::acrLedge2Found}, HintPhrase::interactWithObject, "60", "velmoria075"},                // 85
    {{&Steps::acrLedge2SeedsPlaced}, HintPhrase::itemCanBeUsed, "61", "velmoria076"},               // 86
    {{&Steps::itemSilverKeyTaken}, HintPhrase::itemCanBeFound, "61", "velmoria077"},                // 87
    // Island lighthouse
    {{&Steps::islandLighthouseOutsideDoorOpen}, HintPhrase::itemCanBeUsed, "24", "velmoria078"},  // 88
    {{&Steps::islandLighthouseFloor1WallPuzzleSolved},
     HintPhrase::puzzleToBeSolved,
     "28",
     "velmoria079"},  // 89
    {{&Steps::islandLighthouseFloor2WallPuzzleSolved},
     HintPhrase::puzzleToBeSolved,
     "29",
     "velmoria080"},                                                                   // 90
    {{&Steps::itemBrassStaffTaken}, HintPhrase::itemCanBeFound, "29", "velmoria081"},  // 91
    {{&Steps::islandLighthouseFloor3LampPuzzleSolved},
     HintPhrase::puzzleToBeSolved,
     "30",
     "velmoria082"},  // 92
    {{&Steps::islandLighthouseFloor3LampDrawerPuzzleSolved},
     HintPhrase::puzzleToBeSolved,
     "30",
     "velmoria083"},                                                                           // 93
    {{&Steps::itemBrassDialSubmarineTaken}, HintPhrase::itemCanBeFound, "30", "velmoria084"},  // 94
    // Hub, submarine dial
    {{&Steps::houseLibraryHiddenRoomSubmarineBookDialPlaced},
     HintPhrase::itemCanBeUsed,
     "10",
     "velmoria085"},  // 95
    {{&Steps::houseLibraryHiddenRoomSubmarineBookDialTurned},
     HintPhrase::interactWithObject,
     "10",
     "velmoria085"},  // 96
    // Lab, beach, dock and lobby
    {{&Steps::labBeachBoxPuzzleSolved}, HintPhrase::puzzleToBeSolved, "68", "velmoria086"},         // 97
    {{&Steps::itemSquareKeyTaken}, HintPhrase::itemCanBeFound, "68", "velmoria087"},                // 98
    {{&Steps::labTrailDockHatchKeyPlaced}, HintPhrase::itemCanBeUsed, "72", "velmoria088"},         // 99
    {{&Steps::labTrailDockHatchKeyTurned}, HintPhrase::interactWithObject, "72", "velmoria088"},    // 100
    {{&Steps::labTrailDockHatchWheelTurned}, HintPhrase::interactWithObject, "72", "velmoria088"},  // 101
    {{&Steps::labTrailDockHatchLeverTurned}, HintPhrase::interactWithObject, "72", "velmoria088"},  // 102
    {{&Steps::labLobbyDockDoor1Open}, HintPhrase::interactWithObject, "73", "velmoria089"},         // 103
    {{&Steps::labLobbyDockDoor2Open}, HintPhrase::interactWithObject, "73", "velmoria089"},         // 104
    {{&Steps::labLobbyDockDoor3Open}, HintPhrase::interactWithObject, "73", "velmoria089"},         // 105
    {{&Steps::itemHedgeShearsTaken}, HintPhrase::interactWithObject, "73", "velmoria090"},          // 106
    {{&Steps::itemGasBurnerTaken}, HintPhrase::interactWithObject, "73", "velmoria090"},            // 107
    {{&Steps::itemCrowbarTaken}, HintPhrase::interactWithObject, "73", "velmoria090"},              // 108
    {{&Steps::labLobbyLeftHatchOpen}, HintPhrase::interactWithObject, "74", "velmoria091"},         // 109
    {{&Steps::itemMetalWheelTaken}, HintPhrase::itemCanBeFound, "75", "velmoria092"},               // 110
    {{&Steps::labLobbyLeftRoomCrateOpen}, HintPhrase::itemCanBeUsed, "75", "velmoria093"},          // 111
    {{&Steps::itemLabLobbyTopFloorTabletTaken}, HintPhrase::itemCanBeFound, "75", "velmoria094"},   // 112
    // Acropolis, ledge-2 caves, moon pool and trail 1
    {{&Steps::acrLedge2Vines2Cut}, HintPhrase::itemCanBeUsed, "61", "velmoria095"},                 // 113
    {{&Steps::acrLedge2Cave1StaffPlaced}, HintPhrase::itemCanBeUsed, "62", "velmoria096"},          // 114
    {{&Steps::acrLedge2Cave1DoorPuzzleSolved}, HintPhrase::puzzleToBeSolved, "62", "velmoria097"},  // 115
    {{&Steps::acrLedge2Cave2Chest1Open}, HintPhrase::interactWithObject, "63", "velmoria098"},      // 116
    {{&Steps::itemAcrTempleDoorBrassDisc3Taken}, HintPhrase::itemCanBeFound, "63", "velmoria099"},  // 117
    {{&Steps::itemGoldRecordTaken}, HintPhrase::itemCanBeFound, "63", "velmoria099"},               // 118
    {{&Steps::itemCoinTaken}, HintPhrase::itemCanBeFound, "63", "velmoria099"},                     // 119
    {{&Steps::acrMoonPoolWaterDrained}, HintPhrase::itemCanBeUsed, "59", "velmoria100"},            // 120
    {{&Steps::acrMoonPoolInsideDoorsOpen}, HintPhrase::interactWithObject, "59", "velmoria101"},    // 121
    {{&Steps::itemAcrTrail1CherubTabletTaken}, HintPhrase::itemCanBeFound, "59", "velmoria102"},    // 122
    {{&Steps::itemAcrTempleDoorBrassDisc4Taken}, HintPhrase::itemCanBeFound, "59", "velmoria102"},  // 123
    {{&Steps::acrTrail1CherubsPuzzleSolved}, HintPhrase::clueCanBeUsed, "52", "velmoria103"},       // 124
    {{&Steps::itemAcrTempleDoorBrassDisc5Taken}, HintPhrase::itemCanBeFound, "59", "velmoria104"},  // 125
    // Island mine and mill
    {{&Steps::islandMine1WheelPlaced}, HintPhrase::itemCanBeUsed, "22", "velmoria105"},       // 126
    {{&Steps::islandMine1CartMoved}, HintPhrase::interactWithObject, "22", "velmoria105"},    // 127
    {{&Steps::islandMine2Found}, HintPhrase::interactWithObject, "22", "velmoria106"},        // 128
    {{&Steps::islandMine2LanternLit}, HintPhrase::itemCanBeUsed, "23", "velmoria107"},        // 129
    {{&Steps::itemAluminumIngotTaken}, HintPhrase::itemCanBeFound, "23", "velmoria108"},      // 130
    {{&Steps::islandMillIngotPlaced}, HintPhrase::itemCanBeUsed, "19", "velmoria109"},        // 131
    {{&Steps::islandMillIngotPressed}, HintPhrase::interactWithObject, "19", "velmoria110"},  // 132
    {{&Steps::itemAluminumStarTaken}, HintPhrase::itemCanBeTaken, "19", "velmoria111"},       // 133
    // Lab, lobby top and right, hall and left rooms
    {{&Steps::labLobbyTopStarPlaced}, HintPhrase::itemCanBeUsed, "77", "velmoria112"},              // 134
    {{&Steps::labLobbyTopWallPuzzleSolved}, HintPhrase::puzzleToBeSolved, "77", "velmoria113"},     // 135
    {{&Steps::labLobbyTopFloorPuzzleSolved}, HintPhrase::clueCanBeUsed, "77", "velmoria114"},       // 136
    {{&Steps::itemAcrTempleDoorBrassDisc6Taken}, HintPhrase::itemCanBeFound, "79", "velmoria115"},  // 137
    {{&Steps::labLobbyRightRoomLeverMoved}, HintPhrase::interactWithObject, "79", "velmoria116"},   // 138
    {{&Steps::labHallWallPuzzleSolved}, HintPhrase::puzzleToBeSolved, "80", "velmoria117"},         // 139
    {{&Steps::labRoomLeft2WallPuzzleSolved}, HintPhrase::puzzleToBeSolved, "81", "velmoria118"},    // 140
    {{&Steps::itemLabRoomLeftFloorPaperTaken}, HintPhrase::itemCanBeFound, "81", "velmoria119"},    // 141
    {{&Steps::labRoomLeftFloorPuzzleSolved}, HintPhrase::clueCanBeUsed, "81", "velmoria120"},       // 142
    {{&Steps::labRoomLeftBottomCrateOpen}, HintPhrase::itemCanBeUsed, "82", "velmoria121"},         // 143
    {{&Steps::itemAcrTrail1ColumnTabletTaken}, HintPhrase::itemCanBeFound, "82", "velmoria122"},    // 144
    {{&Steps::labRoomLeftBottomLeverMoved}, HintPhrase::interactWithObject, "82", "velmoria123"},   // 145
    // Acropolis, columns, altar, temple door, temple 1 and the second chest of ledge-2 cave 2
    {{&Steps::acrTrail1ColumnsPuzzleSolved}, HintPhrase::clueCanBeUsed, "52", "velmoria124"},  // 146
    {{&Steps::itemGoldMedallion1AcrTemple1WallTaken},
     HintPhrase::itemCanBeFound,
     "51",
     "velmoria125"},                                                                                    // 147
    {{&Steps::acrTempleOutsideDoorPuzzleTile1Placed}, HintPhrase::itemCanBeUsed, "64", "velmoria126"},  // 148
    {{&Steps::acrTempleOutsideDoorPuzzleTile2Placed}, HintPhrase::itemCanBeUsed, "64", "velmoria126"},  // 149
    {{&Steps::acrTempleOutsideDoorPuzzleTile3Placed}, HintPhrase::itemCanBeUsed, "64", "velmoria126"},  // 150
    {{&Steps::acrTempleOutsideDoorPuzzleTile4Placed}, HintPhrase::itemCanBeUsed, "64", "velmoria126"},  // 151
    {{&Steps::acrTempleOutsideDoorPuzzleTile5Placed}, HintPhrase::itemCanBeUsed, "64", "velmoria126"},  // 152
    {{&Steps::acrTempleOutsideDoorPuzzleTile6Placed}, HintPhrase::itemCanBeUsed, "64", "velmoria126"},  // 153
    {{&Steps::acrTempleOutsideDoorPuzzleSolved}, HintPhrase::puzzleToBeSolved, "64", "velmoria127"},    // 154
    {{&Steps::acrTemple1BlockMoved}, HintPhrase::itemCanBeUsed, "65", "velmoria128"},                   // 155
    {{&Steps::itemBronzeKeyTaken}, HintPhrase::itemCanBeFound, "65", "velmoria129"},                    // 156
    {{&Steps::acrLedge2Cave2Chest2Open}, HintPhrase::itemCanBeUsed, "63", "velmoria130"},               // 157
    {{&Steps::itemGoldMedallion2AcrTemple1WallTaken},
     HintPhrase::itemCanBeFound,
     "63",
     "velmoria131"},  // 158
    {{&Steps::itemClueLabRoomRight1BalconyParchmentTaken},
     HintPhrase::itemCanBeFound,
     "63",
     "velmoria131"},                                                                                    // 159
    {{&Steps::acrTemple1WallPuzzle1Medallion1Placed}, HintPhrase::itemCanBeUsed, "65", "velmoria132"},  // 160
    {{&Steps::acrTemple1WallPuzzle1Medallion2Placed}, HintPhrase::itemCanBeUsed, "65", "velmoria132"},  // 161
    {{&Steps::acrTemple1WallPuzzleSolved}, HintPhrase::puzzleToBeSolved, "65", "velmoria133"},          // 162
    // Island house, right room, tower, basement, lab table and theatre
    {{&Steps::islandHouseRoomRightRecordPlaced}, HintPhrase::itemCanBeUsed, "42", "velmoria134"},       // 163
    {{&Steps::islandHouseRoomRightRecordPlayed}, HintPhrase::interactWithObject, "42", "velmoria135"},  // 164
    {{&Steps::itemGasTubeTaken}, HintPhrase::itemCanBeFound, "49", "velmoria136"},                      // 165
    {{&Steps::itemBlueLiquidFlaskTaken}, HintPhrase::itemCanBeFound, "49", "velmoria136"},              // 166
    {{&Steps::islandHouseTowerCorkboardClueFound}, HintPhrase::clueCanBeFound, "49", "velmoria137"},    // 167
    {{&Steps::islandHouseTowerBalconyNestSeedPlaced}, HintPhrase::itemCanBeUsed, "50", "velmoria138"},  // 168
    {{&Steps::itemFeatherTaken}, HintPhrase::clueCanBeFound, "50", "velmoria139"},                      // 169
    {{&Steps::itemMovieReelTaken}, HintPhrase::itemCanBeFound, "48", "velmoria140"},                    // 170
    {{&Steps::itemLargeMetalGearTaken}, HintPhrase::itemCanBeFound, "48", "velmoria140"},               // 171
    {{&Steps::islandHouseLabGasBottlePlaced}, HintPhrase::itemCanBeUsed, "44", "velmoria141"},          // 172
    {{&Steps::islandHouseLabBurnerPlaced}, HintPhrase::itemCanBeUsed, "44", "velmoria141"},             // 173
    {{&Steps::islandHouseLabGasTubePlaced}, HintPhrase::itemCanBeUsed, "44", "velmoria141"},            // 174
    {{&Steps::islandHouseLabBlueLiquidPlaced}, HintPhrase::itemCanBeUsed, "44", "velmoria141"},         // 175
    {{&Steps::islandHouseLabFeatherPlaced}, HintPhrase::itemCanBeUsed, "44", "velmoria141"},            // 176
    {{&Steps::islandHouseLabEdelweissPlaced}, HintPhrase::itemCanBeUsed, "44", "velmoria141"},          // 177
    {{&Steps::islandHouseLabBeakerLiquidFull}, HintPhrase::itemCanBeUsed, "44", "velmoria141"},         // 178
    {{&Steps::itemGlowingLiquidTaken}, HintPhrase::itemCanBeTaken, "44", "velmoria142"},                // 179
    {{&Steps::islandHouseTheaterMovieReelPlaced}, HintPhrase::itemCanBeUsed, "46", "velmoria143"},      // 180
    {{&Steps::islandHouseTheaterMovieProjectorDoorOpen},
     HintPhrase::interactWithObject,
     "46",
     "velmoria144"},                                                                                    // 181
    {{&Steps::islandHouseTheaterProjectorClueFound}, HintPhrase::clueCanBeFound, "46", "velmoria145"},  // 182
    // Acropolis, temple-1 discs
    {{&Steps::acrTemple1DiscPuzzleSolved}, HintPhrase::clueCanBeUsed, "65", "velmoria146"},  // 183
    // Lab, right rooms, beach lab and lower level
    {{&Steps::labRoomRightBalconyMachinePuzzleSolved},
     HintPhrase::clueCanBeUsed,
     "84",
     "velmoria147"},                                                                                 // 184
    {{&Steps::labRoomRightBottomGearBroken}, HintPhrase::interactWithObject, "85", "velmoria148"},   // 185
    {{&Steps::labRoomRightBottomGearPlaced}, HintPhrase::itemCanBeUsed, "85", "velmoria149"},        // 186
    {{&Steps::labRoomRightBottomLeverPulled}, HintPhrase::interactWithObject, "85", "velmoria150"},  // 187
    {{&Steps::labBeachHatchOpen}, HintPhrase::interactWithObject, "68", "velmoria151"},              // 188
    {{&Steps::labBeachLabCenterWallClueFound}, HintPhrase::clueCanBeFound, "69", "velmoria152"},     // 189
    {{&Steps::labBeachLabRightMachinePuzzleSolved},
     HintPhrase::puzzleToBeSolved,
     "70",
     "velmoria153"},                                                                               // 190
    {{&Steps::labBeachLabRightLeverMoved}, HintPhrase::interactWithObject, "70", "velmoria154"},   // 191
    {{&Steps::labLowerRightWallPuzzleSolved}, HintPhrase::puzzleToBeSolved, "87", "velmoria155"},  // 192
    {{&Steps::labLowerRightLiquidPoured}, HintPhrase::itemAndClueCanBeUsed, "87", "velmoria156"},  // 193
    {{&Steps::labLowerRightOrvandelConversation1Completed},
     HintPhrase::interactWithObject,
     "87",
     "velmoria157"},                                                                                 // 194
    {{&Steps::itemMetalWheelHandleTaken}, HintPhrase::itemCanBeFound, "88", "velmoria158"},          // 195
    {{&Steps::labBeachLabCenterHandlePlaced}, HintPhrase::itemCanBeUsed, "69", "velmoria159"},       // 196
    {{&Steps::labBeachLabCenterHatchOpen}, HintPhrase::interactWithObject, "69", "velmoria159"},     // 197
    {{&Steps::labBeachLabLeftDoorPuzzleSolved}, HintPhrase::puzzleToBeSolved, "71", "velmoria160"},  // 198
    {{&Steps::itemLargeBrassWeightTaken}, HintPhrase::itemCanBeFound, "71", "velmoria161"},          // 199
    // Acropolis temple 2
    {{&Steps::acrTemple2WeightPlaced}, HintPhrase::itemCanBeUsed, "66", "velmoria162"},             // 200
    {{&Steps::acrTemple2PedestalPuzzleSolved}, HintPhrase::puzzleToBeSolved, "66", "velmoria163"},  // 201
    {{&Steps::itemBrassDialZeppelinTaken}, HintPhrase::itemCanBeFound, "66", "velmoria164"},        // 202
    // Hub, zeppelin dial
    {{&Steps::houseLibraryHiddenRoomZeppelinBookDialPlaced},
     HintPhrase::itemCanBeUsed,
     "10",
     "velmoria165"},  // 203
    {{&Steps::houseLibraryHiddenRoomZeppelinBookDialTurned},
     HintPhrase::interactWithObject,
     "10",
     "velmoria165"},  // 204
};

}  // namespace

// A row is met when every flag it names is set. Row 74 names three, islandFountain1MonkeyEars,
// islandFountain2MonkeyMouth and islandFountain3MonkeyEyes: with the first two set and the third
// not, the answer is still false, and the hint goes on naming all three places, "11, 14, & 16".
// The order in which the three are done does not matter. A row that named no flag at all would
// count as met and never be shown, so each new row needs at least one.
bool HintStep::met(const Steps& progress) const {
    // Each entry is a pointer to a member: it says which field of Steps to read, not what the
    // field holds, so one constant row can be tested against whatever progress is passed in. A
    // misspelt field name in the table fails to compile, which a text key would not. Null entries
    // are passed over, so a row may name fewer flags than the list has room for. The null test has
    // to stand before the read, because applying a null member pointer is undefined behaviour; &&
    // guarantees that order.
    for (bool Steps::*step : steps)
        if (step && !(progress.*step))
            return false;
    // Getting here means that no named flag was found unset. One unset flag is enough to leave the
    // loop early, so the flags after it are not read.
    return true;
}

// Gives other code read access to the same rows, in the same order, that the search below uses. It
// is a view and not a copy: chain has static storage, so the span and pointers to its rows stay
// valid for the whole run, and the rows are const, so a caller cannot change them. An index into
// the span counts from 0 while the numbers beside the rows count from 1, so index 73 is row 74.
std::span<const HintStep> hintChain() {
    // The span takes its length from the array type, so a row added to or removed from the table
    // needs no count changed here.
    return chain;
}

// Returns the earliest row that is not met, whatever has been done further down. With the flags of
// rows 1 and 3 set and that of row 2 not, the result is row 2; once itemWoodBoxTaken is set as
// well, the next call passes over row 3 and gives row 4. A step done ahead of its turn is thus
// skipped silently when the search reaches it. The other side of this is that a row whose flag
// stays unset holds the hint at that row, however far the player has gone beyond it.
const HintStep* nextUnfinishedStep(const Steps& progress) {
    // The loop variable must stay a reference, since its address is what the function returns.
    // Taken by value it would be a local copy, and the caller would receive a pointer to an object
    // that no longer exists. As it is, the pointer leads into chain itself and needs no freeing.
    // Each call starts again from the first row; that costs a few bool reads per row and means
    // that a new game or a loaded save needs no cursor reset here.
    for (const HintStep& step : chain)
        if (!step.met(progress))
            return &step;
    // Null is the normal answer for a finished chain and not an error, so callers must test for it
    // before using the pointer. It takes every row to get here: with
    // houseLibraryHiddenRoomZeppelinBookDialTurned, the flag of the last row, set but an earlier
    // one still unset, the search returns that earlier row instead.
    return nullptr;
}

// Joins the two sources of a hint: the chain says which phrase, place and clip, and the language
// supplies the wording. With no flag set the first row is chosen, so the text is the
// itemCanBeFound phrase followed by "1" and the clip is "velmoria001". When the chain is finished
// the text is the gameCompleted phrase alone, with no place added and an empty clip name, so a
// caller has to be ready for a hint without a clip. Progress is only read, so asking for a hint
// changes nothing, and asking twice with the same flags gives the same hint.
Hint findNextHint(const Steps& progress, const Language& language) {
    // Both ways out of the function fetch their wording through this lambda, so the finished game
    // and an ordinary row treat a missing phrase alike. It holds language by reference, which is
    // sound because it is called only inside this function; were it stored or returned, it could
    // outlive the object it refers to.
    auto phraseText = [&language](HintPhrase phrase) {
        // The enumerator is turned into its key first, because the table of hints is looked up by
        // key. find leaves the table as it is and reports a missing key through end(), where
        // operator[] would insert an empty entry and cannot be used on a const table, and at()
        // would throw.
        const auto found = language.hints.find(keyOf(phrase));
        // A phrase absent from the language gives this fixed English text and not a failure. It
        // comes back as ordinary text, so nothing in the result tells a caller that the phrase was
        // missing. The comparison with end() has to be made before found->second is read, since
        // end() refers to no entry.
        return found == language.hints.end() ? std::string("No hint found") : found->second;
    };
    // The row is kept as a pointer so that null can stand for a finished game; the test that
    // follows must stay ahead of the reads of phrase, place and clip.
    const HintStep* next = nextUnfinishedStep(progress);
    if (!next)
        return {phraseText(HintPhrase::gameCompleted), ""};
    // The place is joined straight to the phrase with nothing between, so any space before the
    // number has to come from the end of the language's own phrase. The place is text and not a
    // number because one row can name several, as "11, 14, & 16" does. The clip belongs to the row
    // and not to the phrase or language: rows 28 and 29 share "velmoria028", and rows 31 and 32
    // share "velmoria030" although their phrases differ. Clip numbers therefore fall behind row
    // numbers, and a new row must be given its clip by hand, not by its position.
    return {phraseText(next->phrase) + std::string(next->place), std::string(next->clip)};
}

}  // namespace velmoria::game
