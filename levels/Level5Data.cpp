// Level five: 11 block slots, slot 11 the fixed plank, origins x from the centre.
#include "levels/Levels.h"

namespace zelvo {
namespace {

// Corners run clockwise on screen from the block's top-left, with y growing downward.
constexpr Point kSquare[] = {{0, 0}, {35, 0}, {35, 35}, {0, 35}};
// Apex on top; the registration point (0, 0) lies outside the block.
constexpr Point kPentagon[] = {{17.5, 0}, {35, 14.5}, {35, 35}, {0, 35}, {0, 14.5}};
constexpr Point kLongPlank[] = {{0, 0}, {150, 0}, {150, 35}, {0, 35}};
constexpr Point kPost[] = {{0, 0}, {35, 0}, {35, 100}, {0, 100}};
constexpr Point kFixedPlank[] = {{0, 0}, {120, 0}, {120, 35}, {0, 35}};
constexpr Point kHeadSquare[] = {{0, 0}, {57, 0}, {57, 57}, {0, 57}};
constexpr Point kRightHand[] = {{0, 0}, {35, 0}, {35, 45}, {0, 45}};  // 45 high here
constexpr Point kLeftHand[] = {{0, 0}, {25, 0}, {25, 35}, {0, 35}};
constexpr Point kBody[] = {{0, 0}, {55, 0}, {55, 55}, {0, 55}};
// Both kaki symbols use this outline. Its height fits the start of stage 5: 6 + 54 = 60, the top
// of slot 10.
constexpr Point kLeg[] = {{0, 0}, {54, 0}, {54, 54}, {0, 54}};

// A slot carries just a symbol name, so the outline of its block is the entry here with the same
// name.
constexpr SymbolPolygon kPolygons[] = {
    {"kotak1Sprite", kSquare},        {"kotak4Sprite", kPentagon},
    {"kotak6Sprite", kLongPlank},     {"kotak2Sprite", kPost},
    {"kotak5Sprite", kFixedPlank},    {"kotak3Sprite", kHeadSquare},
    {"TngKananSprite", kRightHand},   {"TngKiriSprite", kLeftHand},
    {"badanSprite", kBody},           {"kakiKananSprite", kLeg},
    {"kakiKiriSprite", kLeg},
};

// Slots 1 to 4 share one symbol and so one outline. Placements refer to a block by its slot
// number.
constexpr BoxSlot kSlots[] = {
    {1, "kotak1Sprite", true},  {2, "kotak1Sprite", true},  {3, "kotak1Sprite", true},
    {4, "kotak1Sprite", true},  {5, "kotak4Sprite", true},  {6, "kotak4Sprite", true},
    {7, "kotak6Sprite", true},  {8, "kotak2Sprite", true},  {9, "kotak2Sprite", true},
    {10, "kotak2Sprite", true}, {11, "kotak5Sprite", false},
};

// Listed from the ground up: the post ends at 330 + 100 = 430, the long plank at 295 + 35 = 330 on
// top of it, and so on to the fixed plank.
constexpr BoxPlacement kStage1[] = {
    {8, -15, 330}, {7, -75, 295}, {1, -75, 260}, {2, 40, 260}, {11, -60, 225},
};
constexpr BoxPlacement kStage2[] = {
    {1, -60, 395}, {2, 25, 395},  {3, -60, 360},  {4, 25, 360},
    {7, -75, 325}, {8, -15, 225}, {11, -60, 190},
};
// The fixed plank lies on two apexes: its underside is at 290 + 35 = 325, and the points are at x
// -60 + 17.5 = -42.5 and 25 + 17.5 = 42.5.
constexpr BoxPlacement kStage3[] = {
    {1, -75, 395}, {2, 40, 395},   {7, -75, 360}, {6, -60, 325},
    {5, 25, 325},  {11, -60, 290}, {8, -15, 190},
};
constexpr BoxPlacement kStage4[] = {
    {8, -75, 330}, {9, -15, 330}, {10, 40, 330}, {7, -75, 295},  {1, -60, 260},
    {2, 25, 260},  {6, -60, 225}, {5, 25, 225},  {11, -60, 190},
};
// Post 9 stands on the long plank between squares 1 and 2: 195 + 100 = 295.
constexpr BoxPlacement kStage5[] = {
    {8, -15, 330},  {7, -75, 295},  {1, -75, 260}, {2, 40, 260},  {9, -15, 195},
    {11, -57, 160}, {3, -55, 125},  {4, 25, 125},  {10, -15, 60},
};
constexpr BoxPlacement kStage6[] = {
    {6, -60, 395}, {5, 25, 395},  {11, -60, 360}, {8, -60, 260},
    {9, 25, 260},  {7, -75, 225}, {1, -75, 190},  {2, 40, 190},
    {10, -15, 125}, {3, -15, 90}, {4, -15, 55},
};

// The first number of a stage is its placements less the fixed plank: kStage1 lists five, so 4.
// Change both together.
constexpr LevelData kLevel5 = {
    .levelNumber = 5,
    .slots = kSlots,
    .polygons = kPolygons,
    .stages = {{
        {4, kStage1, -28, 168},
        {6, kStage2, -17.5, 155},  // starts 10 px inside the fixed plank
        {6, kStage3, -15, 155},
        {8, kStage4, -25, 135},
        {8, kStage5, -15, 6},
        {10, kStage6, -17, 1},
    }},
    .screenPositions = {660, 660, 720, 420, 565, -10},
    .menuBtnSymbol = "BtnMenu",
    .printLossCounter = true,
    .originXFromCentre = true,
};

}  // namespace

const LevelData& level5Data() { return kLevel5; }

}  // namespace zelvo
