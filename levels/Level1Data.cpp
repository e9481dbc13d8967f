// Level one: 20 block slots, slot 16 the fixed plank, absolute origins.
#include "levels/Levels.h"

namespace zelvo {
namespace {

// Vertices run from the top-left corner to the right, down and back left. Because that corner is
// 0,0, a placement's origin is the block's top-left corner on screen.
constexpr Point kSquare[] = {{0, 0}, {35, 0}, {35, 35}, {0, 35}};
constexpr Point kLongPlank[] = {{0, 0}, {150, 0}, {150, 35}, {0, 35}};
constexpr Point kFixedPlank[] = {{0, 0}, {120, 0}, {120, 35}, {0, 35}};
constexpr Point kPost[] = {{0, 0}, {35, 0}, {35, 100}, {0, 100}};
constexpr Point kRightHand[] = {{0, 0}, {35, 0}, {35, 46}, {0, 46}};
constexpr Point kLeftHand[] = {{0, 0}, {25, 0}, {25, 35}, {0, 35}};
constexpr Point kBody[] = {{0, 0}, {40, 0}, {40, 28}, {0, 28}};
constexpr Point kLeg[] = {{0, 0}, {28, 0}, {28, 39}, {0, 39}};

// The entries are views of the arrays above, so symbols can share a shape: a change to kSquare
// alters both square blocks and the head piece kotak3Sprite.
constexpr SymbolPolygon kPolygons[] = {
    {"kotak1Sprite", kSquare},        {"kotak2Sprite", kSquare},
    {"kotak4Sprite", kLongPlank},     {"kotak5Sprite", kFixedPlank},
    {"kotak6Sprite", kPost},          {"kotak3Sprite", kSquare},
    {"TngKananSprite", kRightHand},   {"TngKiriSprite", kLeftHand},
    {"badanSprite", kBody},           {"kakiKananSprite", kLeg},
    {"kakiKiriSprite", kLeg},
};

// Keep the entries in number order without gaps, because slot k is read as slots[k - 1].
constexpr BoxSlot kSlots[] = {
    {1, "kotak1Sprite", true},  {2, "kotak1Sprite", true},  {3, "kotak1Sprite", true},
    {4, "kotak1Sprite", true},  {5, "kotak1Sprite", true},  {6, "kotak1Sprite", true},
    {7, "kotak2Sprite", true},  {8, "kotak2Sprite", true},  {9, "kotak2Sprite", true},
    {10, "kotak2Sprite", true}, {11, "kotak2Sprite", false}, {12, "kotak4Sprite", true},
    {13, "kotak4Sprite", true}, {14, "kotak4Sprite", true}, {15, "kotak4Sprite", true},
    {16, "kotak5Sprite", false}, {17, "kotak6Sprite", true}, {18, "kotak6Sprite", true},
    {19, "kotak6Sprite", true}, {20, "kotak6Sprite", true},
};

// The tiers meet exactly: posts 330 + 100 and the floor row of other stages 395 + 35 both end at
// 430, and the head piece, 155 + 35, ends on plank 16 at 190.
constexpr BoxPlacement kStage1[] = {
    {17, 355, 330}, {18, 390, 330}, {12, 275, 295}, {13, 355, 260},
    {1, 355, 225},  {2, 390, 225},  {16, 330, 190},
};
constexpr BoxPlacement kStage2[] = {
    {1, 390, 395}, {2, 390, 360}, {3, 390, 325}, {12, 333, 290},
    {7, 390, 255}, {13, 333, 220}, {8, 390, 185}, {16, 350, 150},
};
// Planks 13 and 14 reach out past plank 12: 13 spans 260 to 410, so its midpoint, 335, lies left
// of 12's edge at 355. Plank 15 lies across the inner ends of both.
constexpr BoxPlacement kStage3[] = {
    {12, 355, 395}, {13, 260, 360}, {14, 445, 360}, {15, 355, 325},
    {1, 410, 290},  {2, 410, 255},  {3, 410, 220},  {16, 365, 185},
};
// The head piece is 28 high and starts at 55, so it ends at 83 and drops 7 pixels onto plank 16.
constexpr BoxPlacement kStage4[] = {
    {17, 390, 330}, {18, 435, 330}, {12, 355, 295}, {13, 260, 260}, {14, 445, 260},
    {15, 355, 225}, {19, 390, 125}, {20, 435, 125}, {16, 370, 90},
};
// Posts 17 and 18 stand on plank 13 (155 + 100 = 255) with block 9 fitted between them, from 390
// to 425.
constexpr BoxPlacement kStage5[] = {
    {1, 390, 395},  {12, 333, 360}, {2, 333, 325},  {3, 368, 325}, {4, 413, 325},
    {5, 448, 325},  {7, 368, 290},  {8, 413, 290},  {13, 333, 255}, {9, 390, 220},
    {17, 355, 155}, {18, 425, 155}, {16, 348, 120},
};
constexpr BoxPlacement kStage6[] = {
    {1, 390, 395},  {2, 390, 360},  {3, 390, 325},  {17, 335, 330}, {18, 445, 330},
    {12, 333, 295}, {13, 260, 255}, {14, 410, 255}, {15, 333, 225}, {16, 350, 190},
};

// Each allowance equals the number of removable blocks placed: stage 1 places seven, one of them
// fixed, and allows 6. A win needs the count at 0, so every removable block has to go. Keep the
// two in step when a placement is added or taken out.
constexpr LevelData kLevel1 = {
    .levelNumber = 1,
    .slots = kSlots,
    .polygons = kPolygons,
    .stages = {{
        {6, kStage1, 365, 155},
        {7, kStage2, 390, 115},
        {7, kStage3, 410, 150},
        {8, kStage4, 405, 55},
        {12, kStage5, 392, 94},
        {9, kStage6, 392, 155},
    }},
    .screenPositions = {650, 655, 720.95, 480, 560, 0},
    .menuBtnSymbol = "BtnBack",
    .printLossCounter = false,
    .originXFromCentre = false,
};

}  // namespace

const LevelData& level1Data() { return kLevel1; }

}  // namespace zelvo
