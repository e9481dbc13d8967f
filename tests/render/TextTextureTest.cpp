// A text field drawn again after a change of its format is drawn as a new field
// with that format would be: the texture kept for it is never one of an earlier look.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/text/TextField.h"
#include "support/Offscreen.h"

namespace zelvo::test {
namespace {

using Look = std::function<void(TextField&)>;

// The look from is applied before the field is first drawn and to is applied on top of it, so to
// holds just the step that changes. The name becomes the test's suffix.
struct Change {
    std::string name;
    Look from;
    Look to;
};
// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; the two
// functions in it have no readable form.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

std::shared_ptr<TextField> field() {
    auto f = std::make_shared<TextField>();
    f->x = 20;
    f->y = 20;
    f->width = 300;
    f->height = 200;
    f->text = "Every block of the pile is carved wood or stone";
    f->defaultTextFormat.size = 20;
    f->defaultTextFormat.color = 0xffffff;
    return f;
}

Image drawnOnce(const Look& look) {
    Stage stage;
    auto f = field();
    look(*f);
    stage.addChild(f);
    Offscreen screen;
    screen.draw(stage);
    return screen.frame();
}

class TextTexture : public testing::TestWithParam<Change> {};

TEST_P(TextTexture, IsDrawnAfreshWhenItsFormatChanges) {
    const Change& c = GetParam();
    const Image wanted = drawnOnce([&](TextField& f) {
        c.from(f);
        c.to(f);
    });
    // If both looks gave the same picture, the last comparison would pass even with an old texture
    // reused.
    ASSERT_NE(compare(drawnOnce(c.from), wanted).farShare, 0) << "the change should show";

    Stage stage;
    auto f = field();
    c.from(*f);
    stage.addChild(f);
    Offscreen screen;
    // This draw lets a texture of the old look be made and kept. Without it the second draw would
    // have nothing outdated to pick up.
    screen.draw(stage);
    c.to(*f);
    screen.draw(stage);
    // No tolerance is needed here, unlike with stored references: both pictures come from the same
    // fonts and libraries in the same run.
    EXPECT_EQ(compare(screen.frame(), wanted).farShare, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TextTexture,
    testing::Values(Change{"Bold", [](TextField&) {}, [](TextField& f) { f.defaultTextFormat.bold = true; }},
                    Change{"Multiline", [](TextField&) {}, [](TextField& f) { f.multiline = true; }},
                    Change{"WidthOfAWrappedText", [](TextField& f) { f.multiline = true; },
                           [](TextField& f) { f.width = 120; }}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

}  // namespace
}  // namespace zelvo::test
