// Level two: 15 block slots, slot 11 the fixed plank, absolute origins.
// Slots 6 to 8 exist but no stage places them. Several stages start with
// bodies overlapping by a few pixels; those origins are meant as they are.
#include "levels/Levels.h"

namespace zelvo {
namespace {

constexpr Point kSquare[] = {{0, 0}, {35, 0}, {35, 35}, {0, 35}};
constexpr Point kLongPlank[] = {{0, 0}, {150, 0}, {150, 35}, {0, 35}};
constexpr Point kFixedPlank[] = {{0, 0}, {120, 0}, {120, 35}, {0, 35}};
constexpr Point kPost[] = {{0, 0}, {35, 0}, {35, 100}, {0, 100}};
constexpr Point kRightHand[] = {{0, 0}, {35, 0}, {35, 46}, {0, 46}};
constexpr Point kLeftHand[] = {{0, 0}, {25, 0}, {25, 35}, {0, 35}};
constexpr Point kBody[] = {{0, 0}, {40, 0}, {40, 28}, {0, 28}};
constexpr Point kLeg[] = {{0, 0}, {28, 0}, {28, 39}, {0, 39}};

// Shapes belong to the level, not to the symbol's name: kotak2Sprite is a square here and a post
// in level four. kotak3Sprite serves both as a block and as stage 1's head piece.
constexpr SymbolPolygon kPolygons[] = {
    {"kotak1Sprite", kSquare},      {"kotak2Sprite", kSquare},
    {"kotak4Sprite", kLongPlank},   {"kotak5Sprite", kFixedPlank},
    {"kotak6Sprite", kPost},        {"kotak3Sprite", kSquare},
    {"TngKananSprite", kRightHand}, {"TngKiriSprite", kLeftHand},
    {"badanSprite", kBody},         {"kakiKananSprite", kLeg},
    {"kakiKiriSprite", kLeg},
};

constexpr BoxSlot kSlots[] = {
    {1, "kotak1Sprite", true},  {2, "kotak1Sprite", true},   {3, "kotak1Sprite", true},
    {4, "kotak1Sprite", true},  {5, "kotak2Sprite", true},   {6, "kotak2Sprite", true},
    {7, "kotak3Sprite", true},  {8, "kotak3Sprite", true},   {9, "kotak4Sprite", true},
    {10, "kotak4Sprite", true}, {11, "kotak5Sprite", false}, {12, "kotak6Sprite", true},
    {13, "kotak6Sprite", true}, {14, "kotak6Sprite", true},  {15, "kotak6Sprite", true},
};

// Plank 11 starts 10 pixels into block 5, reaching down to 300 where the block begins at 290. The
// head piece ends at 220 + 35 = 255 and drops 10 pixels onto the plank.
constexpr BoxPlacement kStage1[] = {
    {1, 305, 395}, {2, 305, 360}, {3, 418, 395}, {4, 418, 360},
    {9, 305, 325}, {5, 360, 290}, {11, 320, 265},
};
// The outer columns stack a post on a block and a block on a post, and both top out at 295. Post
// 14 tops out at 330, 30 pixels below plank 10's underside at 300, so it carries nothing at first.
constexpr BoxPlacement kStage2[] = {
    {1, 355, 395},  {12, 355, 295}, {13, 470, 330}, {2, 470, 295}, {14, 410, 330},
    {10, 355, 265}, {3, 410, 235},  {4, 410, 200},  {11, 365, 165},
};
constexpr BoxPlacement kStage3[] = {
    {1, 355, 395},  {2, 470, 395},  {10, 355, 360}, {12, 355, 260}, {13, 470, 260},
    {14, 413, 260}, {9, 355, 225},  {3, 410, 190},  {11, 365, 155},
};
// The head piece starts inside a chamber: plank 11 is its floor, posts 14 and 15 its walls and
// plank 10 its roof. It ends at 148 + 28 = 176, 14 pixels above the floor at 190, and overlaps
// post 14 by 5 pixels (395 against 400).
constexpr BoxPlacement kStage4[] = {
    {12, 355, 330}, {13, 470, 330}, {9, 355, 295},  {1, 410, 260}, {2, 410, 225},
    {11, 365, 190}, {14, 365, 90},  {15, 445, 90},  {10, 350, 55},
};
// Post 15 alone carries plank 10 at the start: its top is at 160, while blocks 1 and 2 beside it
// reach only 225.
constexpr BoxPlacement kStage5[] = {
    {9, 335, 395},  {12, 355, 295}, {13, 430, 295}, {11, 355, 260}, {14, 392, 295},
    {15, 392, 160}, {1, 345, 225},  {2, 450, 225},  {10, 340, 125},
};
// Blocks 1 and 2 overlap by 10 pixels, as 380 + 35 = 415 passes 405; so do 3 and 4 above them.
// Post 15 is listed last, so it is drawn over the other blocks, though it stands in the lower tier
// between 12 and 13.
constexpr BoxPlacement kStage6[] = {
    {1, 380, 395},  {2, 405, 395},  {3, 380, 360},  {4, 405, 360},  {9, 335, 325},
    {12, 350, 225}, {13, 430, 225}, {11, 350, 190}, {14, 380, 90},  {15, 390, 225},
};

// The allowances again match the removable blocks, all placements but plank 11: stage 6 places ten
// and allows 9.
constexpr LevelData kLevel2 = {
    .levelNumber = 2,
    .slots = kSlots,
    .polygons = kPolygons,
    .stages = {{
        {6, kStage1, 360, 220},
        {8, kStage2, 410, 119},
        {8, kStage3, 410, 120},
        {8, kStage4, 395, 148},
        {8, kStage5, 392, 94},
        {9, kStage6, 392, 59},
    }},
    .screenPositions = {670, 670, 720.95, 470, 550, 0},
    .menuBtnSymbol = "BtnBack",
    .printLossCounter = true,
    .originXFromCentre = false,
};

}  // namespace

const LevelData& level2Data() { return kLevel2; }

}  // namespace zelvo
