// Level three: 19 block slots, slot 19 the fixed plank, slot 18 never placed,
// origin x as an offset from the screen's centre.
#include "levels/Levels.h"

namespace zelvo {
namespace {

constexpr Point kSquare[] = {{0, 0}, {35, 0}, {35, 35}, {0, 35}};
constexpr Point kPost[] = {{0, 0}, {35, 0}, {35, 100}, {0, 100}};
constexpr Point kTriangle[] = {{17.5, 0}, {35, 26}, {0, 26}};
constexpr Point kLongPlank[] = {{0, 0}, {150, 0}, {150, 35}, {0, 35}};
constexpr Point kFixedPlank[] = {{0, 0}, {120, 0}, {120, 35}, {0, 35}};
constexpr Point kRightHand[] = {{0, 0}, {35, 0}, {35, 46}, {0, 46}};
constexpr Point kLeftHand[] = {{0, 0}, {25, 0}, {25, 35}, {0, 35}};
constexpr Point kBody[] = {{0, 0}, {35, 0}, {35, 28}, {0, 28}};
constexpr Point kLeg[] = {{0, 0}, {28, 0}, {28, 39}, {0, 39}};

constexpr SymbolPolygon kPolygons[] = {
    {"kotak1Sprite", kSquare},        {"kotak2Sprite", kPost},
    {"kotak4Sprite", kTriangle},      {"kotak6Sprite", kLongPlank},
    {"kotak5Sprite", kFixedPlank},    {"kotak3Sprite", kSquare},
    {"TngKananSprite", kRightHand},   {"TngKiriSprite", kLeftHand},
    {"badanSprite", kBody},           {"kakiKananSprite", kLeg},
    {"kakiKiriSprite", kLeg},
};

constexpr BoxSlot kSlots[] = {
    {1, "kotak1Sprite", true},  {2, "kotak1Sprite", true},  {3, "kotak1Sprite", true},
    {4, "kotak1Sprite", true},  {5, "kotak1Sprite", true},  {6, "kotak1Sprite", true},
    {7, "kotak2Sprite", true},  {8, "kotak2Sprite", true},  {9, "kotak2Sprite", true},
    {10, "kotak2Sprite", true}, {11, "kotak2Sprite", true}, {12, "kotak4Sprite", true},
    {13, "kotak4Sprite", true}, {14, "kotak4Sprite", true}, {15, "kotak4Sprite", true},
    {16, "kotak6Sprite", true}, {17, "kotak6Sprite", true}, {18, "kotak6Sprite", true},
    {19, "kotak5Sprite", false},
};

// x values are offsets from the centre: -17.5 is 17.5 pixels left of it.
constexpr BoxPlacement kStage1[] = {
    {1, -17.5, 395}, {2, -17.5, 360}, {16, -75, 325},
    {12, -75, 299},  {13, 38, 299},   {19, -60, 264},
};
constexpr BoxPlacement kStage2[] = {
    {1, -75, 395},  {2, 38, 395},    {12, -75, 369}, {13, 38, 369}, {16, -75, 334},
    {3, -17.5, 299}, {17, -75, 264}, {14, -65, 238}, {15, 28, 238}, {19, -60, 203},
};
// The fixed plank starts 9 pixels deep on the two tips below it.
constexpr BoxPlacement kStage3[] = {
    {7, -75, 330},   {8, 38, 330},   {16, -75, 295}, {1, -17.5, 260}, {2, -17.5, 225},
    {17, -75, 190},  {12, -65, 164}, {13, 28, 164},  {19, -60, 138},
};
constexpr BoxPlacement kStage4[] = {
    {12, -75, 404}, {13, 38, 404}, {16, -75, 369}, {7, -75, 269},
    {8, 38, 269},   {17, -75, 234}, {1, -60, 199},  {2, 23, 199},
    {19, -60, 164}, {14, -60, 138}, {15, 23, 138},
};
// Post 11 is created early but stands in the top tier, drawn under its neighbours.
constexpr BoxPlacement kStage5[] = {
    {7, -75, 330},  {8, 38, 330},  {11, -15, 99}, {12, -75, 304},
    {13, 38, 304},  {16, -75, 269}, {1, -75, 234}, {2, 38, 234},
    {17, -75, 199}, {9, -60, 99},  {10, 23, 99},  {19, -60, 64},
};
constexpr BoxPlacement kStage6[] = {
    {1, -75, 395},  {2, 38, 395},   {3, -75, 360},  {4, 38, 360},  {16, -75, 325},
    {5, -75, 290},  {6, 38, 290},   {12, -75, 264}, {13, 38, 264}, {19, -60, 229},
    {14, -60, 203}, {15, 23, 203},  {7, -15, 129},
};

constexpr LevelData kLevel3 = {
    .levelNumber = 3,
    .slots = kSlots,
    .polygons = kPolygons,
    .stages = {{
        {5, kStage1, -17.5, 229},
        {9, kStage2, -17.5, 157},
        {8, kStage3, -17.5, 103},
        {10, kStage4, -17.5, 129},  // 7 pixels above the plank: it drops at the start
        {11, kStage5, -17.5, 25},
        {12, kStage6, -15, 90},
    }},
    .screenPositions = {660, 660, 720, 420, 565, -10},
    .menuBtnSymbol = "BtnBack",
    .printLossCounter = true,
    .originXFromCentre = true,
};

}  // namespace

const LevelData& level3Data() { return kLevel3; }

}  // namespace zelvo
