// Level six: 11 block slots, slot 11 the fixed plank, origins x from the centre.
#include "levels/Levels.h"

namespace zelvo {
namespace {

// Three symbols below use this outline, so resizing it for one resizes it for the others too.
constexpr Point kSquare[] = {{0, 0}, {35, 0}, {35, 35}, {0, 35}};
// Apex at the top centre; the registration point (0, 0) is not a vertex.
constexpr Point kTriangle[] = {{17.5, 0}, {35, 35}, {0, 35}};
constexpr Point kLongPlank[] = {{0, 0}, {150, 0}, {150, 35}, {0, 35}};
constexpr Point kPost[] = {{0, 0}, {35, 0}, {35, 100}, {0, 100}};
constexpr Point kFixedPlank[] = {{0, 0}, {120, 0}, {120, 35}, {0, 35}};
constexpr Point kHeadSquare[] = {{0, 0}, {55, 0}, {55, 55}, {0, 55}};
constexpr Point kRightHand[] = {{0, 0}, {35, 0}, {35, 46}, {0, 46}};
// At 39 high it fits the start of stage 5: 116 + 39 = 155, the top of slot 8 between the two
// triangles.
constexpr Point kLeg[] = {{0, 0}, {28, 0}, {28, 39}, {0, 39}};

constexpr SymbolPolygon kPolygons[] = {
    {"kotak1Sprite", kSquare},        {"kotak4Sprite", kTriangle},
    {"kotak6Sprite", kLongPlank},     {"kotak2Sprite", kPost},
    {"kotak5Sprite", kFixedPlank},    {"kotak3Sprite", kHeadSquare},
    {"TngKananSprite", kRightHand},   {"TngKiriSprite", kSquare},
    {"badanSprite", kSquare},         {"kakiKananSprite", kLeg},
    {"kakiKiriSprite", kLeg},
};

// Slots 7 and 8 are both long planks. In level five slot 8 is a post, so a placement of slot 8
// taken from there would be 35 high, not 100.
constexpr BoxSlot kSlots[] = {
    {1, "kotak1Sprite", true},  {2, "kotak1Sprite", true},  {3, "kotak1Sprite", true},
    {4, "kotak1Sprite", true},  {5, "kotak4Sprite", true},  {6, "kotak4Sprite", true},
    {7, "kotak6Sprite", true},  {8, "kotak6Sprite", true},  {9, "kotak2Sprite", true},
    {10, "kotak2Sprite", true}, {11, "kotak5Sprite", false},
};

// A single column: each block is 35 high, so each y is 35 less than the one before.
constexpr BoxPlacement kStage1[] = {
    {1, -15, 395}, {11, -60, 360}, {2, -15, 325}, {3, -15, 290}, {4, -15, 255},
};
constexpr BoxPlacement kStage2[] = {
    {1, -75, 395}, {2, 38, 395},  {7, -75, 360}, {3, -75, 325},  {4, 38, 325},
    {8, -75, 290}, {5, -60, 255}, {6, 25, 255},  {11, -60, 220},
};
// Square 1 fills the gap between the triangles, so the fixed plank rests on its flat top as well
// as on the two apexes at y 260.
constexpr BoxPlacement kStage3[] = {
    {9, -15, 330}, {7, -75, 295},  {5, -75, 260},  {6, 40, 260},
    {1, -15, 260}, {11, -60, 225}, {10, -15, 125},
};
// The order is not strictly bottom up: post 10 comes before triangles 5 and 6, yet all three stand
// on the fixed plank at y 190.
constexpr BoxPlacement kStage4[] = {
    {9, -15, 330},  {7, -75, 295},  {1, -15, 260}, {2, -15, 225},
    {11, -60, 190}, {10, -15, 90},  {5, -60, 155}, {6, 25, 155},
};
// The fixed plank is the lowest block here, ending at 395 + 35 = 430.
constexpr BoxPlacement kStage5[] = {
    {11, -60, 395}, {1, -15, 360}, {2, -15, 325}, {7, -75, 290}, {9, -75, 190},
    {10, 40, 190},  {8, -75, 155}, {5, -75, 120}, {6, 40, 120},
};
constexpr BoxPlacement kStage6[] = {
    {1, -15, 395}, {2, -15, 360}, {11, -60, 325}, {9, -60, 225},
    {10, 25, 225}, {7, -75, 190}, {3, -15, 155},  {4, -15, 120},
    {8, -75, 85},  {5, -75, 50},  {6, 40, 50},
};

// The leading counts leave out slot 11: kStage2 has nine placements, so 8. Its start fits
// kRightHand on the fixed plank: 174 + 46 = 220.
constexpr LevelData kLevel6 = {
    .levelNumber = 6,
    .slots = kSlots,
    .polygons = kPolygons,
    .stages = {{
        {4, kStage1, -20, 200},
        {8, kStage2, -17.5, 174},
        {6, kStage3, -15, 90},
        {7, kStage4, -15, 55},
        {8, kStage5, -15, 116},
        {10, kStage6, -15, 46},
    }},
    .screenPositions = {660, 660, 720, 420, 565, -10},
    .menuBtnSymbol = "BtnBack",
    .printLossCounter = true,
    .originXFromCentre = true,
};

}  // namespace

const LevelData& level6Data() { return kLevel6; }

}  // namespace zelvo
