// Level seven: 11 block slots, slot 11 the fixed plank, origins x from the
// centre. Its hexagon is the only six-vertex polygon in the game.
#include "levels/Levels.h"

namespace zelvo {
namespace {

// As wide as the hexagon's flat top, 45 - 10 = 35, so the two stack edge to edge.
constexpr Point kSquare[] = {{0, 0}, {35, 0}, {35, 35}, {0, 35}};
// Flat top and bottom from x 10 to 45, side corners at half height.
constexpr Point kHexagon[] = {{10, 0}, {45, 0}, {55, 17.5}, {45, 35}, {10, 35}, {0, 17.5}};
constexpr Point kLongPlank[] = {{0, 0}, {150, 0}, {150, 35}, {0, 35}};
constexpr Point kPost[] = {{0, 0}, {35, 0}, {35, 100}, {0, 100}};
constexpr Point kFixedPlank[] = {{0, 0}, {120, 0}, {120, 35}, {0, 35}};
constexpr Point kBigSquare[] = {{0, 0}, {55, 0}, {55, 55}, {0, 55}};
constexpr Point kRightHand[] = {{0, 0}, {35, 0}, {35, 46}, {0, 46}};
constexpr Point kLeg[] = {{0, 0}, {28, 0}, {28, 39}, {0, 39}};

constexpr SymbolPolygon kPolygons[] = {
    {"kotak1Sprite", kSquare},      {"kotak4Sprite", kHexagon},
    {"kotak6Sprite", kLongPlank},   {"kotak2Sprite", kPost},
    {"kotak5Sprite", kFixedPlank},  {"kotak3Sprite", kBigSquare},
    {"TngKananSprite", kRightHand}, {"TngKiriSprite", kSquare},
    {"badanSprite", kSquare},       {"kakiKananSprite", kLeg},
    {"kakiKiriSprite", kLeg},
};

// Slot 4 is a hexagon here but a square in levels five and six, so stage tables cannot be carried
// over unchanged.
constexpr BoxSlot kSlots[] = {
    {1, "kotak1Sprite", true},  {2, "kotak1Sprite", true},  {3, "kotak1Sprite", true},
    {4, "kotak4Sprite", true},  {5, "kotak4Sprite", true},  {6, "kotak4Sprite", true},
    {7, "kotak6Sprite", true},  {8, "kotak2Sprite", true},  {9, "kotak2Sprite", true},
    {10, "kotak2Sprite", true}, {11, "kotak5Sprite", false},
};

// A hexagon's x is that of its side corner, 10 left of its flat top. At -25 the flat part runs
// from -15 to 20, just under a square placed at -15.
constexpr BoxPlacement kStage1[] = {
    {11, -60, 395}, {4, -25, 360}, {1, -15, 325}, {2, -15, 290}, {7, -75, 255},
};
// The same shift for a pair: hexagons at -85 and 28 carry squares at -75 and 38.
constexpr BoxPlacement kStage2[] = {
    {4, -85, 395}, {5, 28, 395},  {1, -75, 360}, {2, 38, 360},
    {11, -60, 325}, {8, -15, 225}, {6, -25, 190}, {3, -15, 155},
};
// Stages 3 and 4 use the same eight blocks. Here the posts are below and the hexagon column above;
// there it is the other way round. Both reach y 120 and start at 85.
constexpr BoxPlacement kStage3[] = {
    {11, -60, 395}, {8, -60, 295}, {9, 25, 295},  {7, -75, 260},
    {4, -25, 225},  {1, -15, 190}, {5, -25, 155}, {2, -15, 120},
};
constexpr BoxPlacement kStage4[] = {
    {4, -25, 395}, {1, -15, 360}, {5, -25, 325}, {2, -15, 290},
    {11, -60, 255}, {8, -60, 155}, {9, 25, 155}, {7, -75, 120},
};
constexpr BoxPlacement kStage5[] = {
    {1, -75, 395},  {2, 38, 395},   {4, -85, 360}, {5, 28, 360},  {11, -60, 325},
    {8, -60, 225},  {9, 25, 225},   {7, -75, 190}, {10, -15, 90}, {6, -25, 55},
};
// Uses all eleven slots. The hexagon's flat bottom meets post 10 alone; posts 8 and 9 stand free
// on either side.
constexpr BoxPlacement kStage6[] = {
    {8, -60, 330},  {9, 25, 330},   {10, -15, 330}, {4, -25, 295},
    {1, -15, 260},  {11, -60, 225}, {2, -15, 190},  {5, -25, 155},
    {3, -15, 120},  {7, -75, 85},   {6, -25, 50},
};

// Each start y plus the height of a part gives the top of the pile: in stage 6, 11 + 39 = 50, the
// top of slot 6. Moving the top block means moving the start too.
constexpr LevelData kLevel7 = {
    .levelNumber = 7,
    .slots = kSlots,
    .polygons = kPolygons,
    .stages = {{
        {4, kStage1, -20, 200},
        {7, kStage2, -17.5, 109},
        {7, kStage3, -15, 85},
        {7, kStage4, -15, 85},
        {9, kStage5, -15, 16},
        {10, kStage6, -15, 11},
    }},
    .screenPositions = {660, 660, 720, 420, 565, -10},
    .menuBtnSymbol = "BtnBack",
    .printLossCounter = true,
    .originXFromCentre = true,
};

}  // namespace

const LevelData& level7Data() { return kLevel7; }

}  // namespace zelvo
