// Level four: 13 block slots, slot 13 the fixed plank, five-sided blocks and
// larger head pieces, origin x as an offset from the screen's centre.
#include "levels/Levels.h"

namespace zelvo {
namespace {

constexpr Point kSquare[] = {{0, 0}, {35, 0}, {35, 35}, {0, 35}};
constexpr Point kPost[] = {{0, 0}, {35, 0}, {35, 100}, {0, 100}};
// The first vertex is a tip at the top middle, and the side walls begin 14.5 below it. A flat
// plank laid on top touches only that tip, 17.5 right of the origin.
constexpr Point kFiveSided[] = {{17.5, 0}, {35, 14.5}, {35, 35}, {0, 35}, {0, 14.5}};
constexpr Point kLongPlank[] = {{0, 0}, {150, 0}, {150, 35}, {0, 35}};
constexpr Point kFixedPlank[] = {{0, 0}, {120, 0}, {120, 35}, {0, 35}};
// At 57 pixels this head piece needs a higher origin than a 35 pixel square would: in stage 1, 198
// + 57 = 255, the top of plank 13.
constexpr Point kHead[] = {{0, 0}, {57, 0}, {57, 57}, {0, 57}};
constexpr Point kRightHand[] = {{0, 0}, {35, 0}, {35, 46}, {0, 46}};
constexpr Point kLeftHand[] = {{0, 0}, {25, 0}, {25, 35}, {0, 35}};
constexpr Point kBody[] = {{0, 0}, {55, 0}, {55, 55}, {0, 55}};
constexpr Point kLeg[] = {{0, 0}, {28, 0}, {28, 39}, {0, 39}};

constexpr SymbolPolygon kPolygons[] = {
    {"kotak1Sprite", kSquare},        {"kotak2Sprite", kPost},
    {"kotak4Sprite", kFiveSided},     {"kotak6Sprite", kLongPlank},
    {"kotak5Sprite", kFixedPlank},    {"kotak3Sprite", kHead},
    {"TngKananSprite", kRightHand},   {"TngKiriSprite", kLeftHand},
    {"badanSprite", kBody},           {"kakiKananSprite", kLeg},
    {"kakiKiriSprite", kLeg},
};

constexpr BoxSlot kSlots[] = {
    {1, "kotak1Sprite", true},  {2, "kotak1Sprite", true},  {3, "kotak1Sprite", true},
    {4, "kotak4Sprite", true},  {5, "kotak4Sprite", true},  {6, "kotak4Sprite", true},
    {7, "kotak4Sprite", true},  {8, "kotak2Sprite", true},  {9, "kotak2Sprite", true},
    {10, "kotak2Sprite", true}, {11, "kotak6Sprite", true}, {12, "kotak6Sprite", true},
    {13, "kotak5Sprite", false},
};

// x values are offsets from the centre: -17.5 is 17.5 pixels left of it.
constexpr BoxPlacement kStage1[] = {
    {1, -17.5, 395}, {2, -17.5, 360}, {11, -75, 325},
    {4, -75, 290},   {5, 39, 290},    {13, -60, 255},
};
// Block 3 stands on the fixed plank and the head piece stands on the block: 174 + 46 = 220. Taking
// block 3 away leaves the head piece 35 pixels above the plank.
constexpr BoxPlacement kStage2[] = {
    {4, -75, 395},   {5, 39, 395},    {11, -75, 360}, {1, -17.5, 325},
    {2, -17.5, 290}, {13, -60, 255},  {3, -17.5, 220},
};
// The head piece stands on plank 13 between pieces 4 and 5, filling -15 to 10 of the gap from -25
// to 24.
constexpr BoxPlacement kStage3[] = {
    {8, -74, 330},  {9, -15, 330},  {10, 39.8, 330}, {11, -75, 295}, {1, -15, 260},
    {2, -15, 225},  {13, -60, 190}, {4, -60, 155},   {5, 24, 155},
};
// Post 8 alone holds up plank 13 at 225; the tips of pieces 4 and 5 are at 290, 65 pixels lower.
constexpr BoxPlacement kStage4[] = {
    {1, -17.5, 395}, {2, -17.5, 360}, {11, -75, 325}, {4, -75, 290}, {5, 39, 290},
    {8, -17.5, 225}, {13, -60, 190},  {6, -60, 155},  {7, 24, 155},
};
// Plank 13 rests on the tips of pieces 6 and 7, at -37.5 and 42.5. Post 9 ends 35 pixels below it,
// so it gives no support at first.
constexpr BoxPlacement kStage5[] = {
    {1, -74, 395},  {2, 39, 395},  {4, -75, 360}, {5, 39, 360},  {11, -75, 325}, {8, -55, 225},
    {9, -15, 225},  {10, 25, 225}, {6, -55, 190}, {7, 25, 190},  {13, -60, 155},
};
// The column of blocks 1 to 3 reaches 325 and meets plank 11, while posts 8 and 9 reach only 330.
// The plank therefore starts on the column, 5 pixels clear of the posts.
constexpr BoxPlacement kStage6[] = {
    {8, -74, 330},    {9, 38.9, 330},  {1, -17.5, 395}, {2, -17.5, 360}, {3, -17.5, 325},
    {11, -75, 290},   {4, -75, 255},   {5, 39, 255},    {12, -75, 220},  {6, -60, 185},
    {7, 24, 185},     {10, -15, 120},  {13, -60, 85},
};

// The allowances count the removable blocks here too: stage 6 places thirteen, one of them fixed,
// and allows 12. The last screen position, -10, sets the next-stage button 10 pixels left of the
// centre.
constexpr LevelData kLevel4 = {
    .levelNumber = 4,
    .slots = kSlots,
    .polygons = kPolygons,
    .stages = {{
        {5, kStage1, -28, 198},
        {6, kStage2, -17.5, 174},
        {8, kStage3, -15, 155},
        {8, kStage4, -25, 135},  // starts 6 pixels into piece 7's corner
        {10, kStage5, -15, 116},
        {12, kStage6, -15, 46},
    }},
    .screenPositions = {660, 660, 720, 420, 565, -10},
    .menuBtnSymbol = "BtnMenu",
    .printLossCounter = true,
    .originXFromCentre = true,
};

}  // namespace

// The table is constant and lives as long as the program, so the reference stays valid.
const LevelData& level4Data() { return kLevel4; }

}  // namespace zelvo
