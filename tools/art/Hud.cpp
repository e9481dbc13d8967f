#include "tools/art/Hud.h"

#include <algorithm>

#include "tools/art/Bodies.h"
#include "tools/art/Buttons.h"
#include "tools/art/Lettering.h"

namespace art {

void writeHud(Folder& out, Table& t, const zelvo::LevelData& L, const Palette& p) {
    const std::string lv = "LEVEL " + std::to_string(L.levelNumber);
    const zelvo::ScreenPositions& sp = L.screenPositions;
    const Rgb wood = materialColour(Material::Teak, p);
    {
        t.comment("Heads-up panel, registration point at its top centre (400, 0).");
        Svg svg{-150, 0, 150, 58};
        svg << path("M-150 0H150L138 40Q0 62 -138 40Z", css(dark(wood, 0.15)), stroke(css(kInk), 2));
        svg << path("M-140 4H140L130 34Q0 54 -130 34Z", "none", stroke(css(kGold), 1.5, 0.85));
        svg << lantern(svg, -112, 30, 7, hex("#ff9a3c"));
        svg << lantern(svg, 112, 30, 7, hex("#ff9a3c"));
        TextStyle st;
        st.edgeWidth = 1.2;
        svg << label(lv, 0, 22, 18, st);
        still(out, t, "conSprite", svg, "hud.svg");
    }
    // The heads-up numbers are text fields at y 5 in Comic Neue 28 bold: their digits
    // stand from y 12 to 32 on screen, so the dark boxes around them are centred on
    // y 22, local y 7 of labels placed at y 15.
    const double digitsY = 22 - 15;
    {
        t.comment(
            "Stage label at (30, 15), registration point top-left; the number is written centred at local x 115.");
        Svg svg{0, -15, 150, 32};
        svg << woodBoard(svg, 0, -15, 150, 32, dark(wood, 0.2), 12);
        svg << rect(88, digitsY - 16, 54, 32, css(dark(p.silhouette, 0.1)), 9, faded(0.75));
        TextStyle st;
        st.fill = kGold;
        svg << label("STAGE", 45, digitsY, 15, st);
        still(out, t, "textLevelSprite", svg, "hudStage.svg");
    }
    {
        // The removals-left number is centred on the text field's middle, textFieldX + 100.
        double numX = sp.textFieldX + 100 - sp.sisaBoxX;
        t.comment("Removals-left label at (" + num(sp.sisaBoxX) +
                  ", 15), registration point top-left; the number is written centred at local x " + num(numX) + ".");
        double w = std::min(130.0, 800 - sp.sisaBoxX);
        Svg svg{0, -15, w, 32};
        svg << woodBoard(svg, 0, -15, w, 32, dark(wood, 0.2), 12);
        svg << rect(numX - 27, digitsY - 16, 54, 32, css(dark(p.silhouette, 0.1)), 9, faded(0.75));
        TextStyle st;
        st.fill = kGold;
        svg << label("LEFT", (numX - 27) / 2 + 2, digitsY, 15, st);
        still(out, t, "sisaBoxSprite", svg, "hudLeft.svg");
    }
}

}  // namespace art
