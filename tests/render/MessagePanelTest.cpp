// A failed load's message, however long its reason, stays inside its text box on the panel.
#include <gtest/gtest.h>

#include "support/Offscreen.h"
#include "support/ShellRig.h"

namespace zelvo::test {
namespace {

Image failedLoadWith(const std::string& reason) {
    ShellRig r("/nowhere");
    r.toLevelSelect();
    r.clickOn(*r.shell->tiles()[0]);
    r.waitForLoad();
    r.shell->closeMessage();
    r.shell->addChild(r.shell->_blur);
    r.shell->loadFailed(reason);
    Offscreen screen;
    screen.draw(r.stage);
    return screen.frame();
}

TEST(MessagePanel, AReasonOfThousandsOfCharactersStaysInsideTheTextBox) {
    const Image shortOne = failedLoadWith("short");
    std::string words;
    while (words.size() < 2000) words += "averyveryverylongwordwithoutanyspace and some more words ";
    const Image longOne = failedLoadWith(words);
    // The text box of the message, as the shell lays it out.
    const double left = 400 - 270, top = 240 - 80, right = left + 540, bottom = top + 100;
    int inside = 0, outside = 0;
    for (int y = 0; y < shortOne.height; ++y)
        for (int x = 0; x < shortOne.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * shortOne.width + x;
            if (shortOne.pixels[i] == longOne.pixels[i]) continue;
            (x >= left && x < right && y >= top && y < bottom ? inside : outside)++;
        }
    EXPECT_GT(inside, 0) << "the long reason is drawn";
    EXPECT_EQ(outside, 0) << "no pixel of it lies outside its box";
}

}  // namespace
}  // namespace zelvo::test
