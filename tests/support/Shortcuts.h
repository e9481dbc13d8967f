// Quick ways through a stage, for tests of what comes after a win or a loss.
// The rules of the win and the loss themselves are played out in their own tests.
#pragma once

#include "support/Rig.h"

namespace zelvo::test {

// The running stage's head piece: its picture and its body.
MovieClip& headPicture(Rig& r);
b2Body* headBody(Rig& r);
// Holds the head piece at (px, py) for n ticks: before each tick its picture and
// its body are put there, awake and weightless, so every test of the tick sees it
// exactly there whatever the pile does.
void holdHeadAt(Rig& r, double px, double py, int n);

// Wins the running stage by the timer as if its last block had just gone: the
// timer runs out on the next tick the head piece is clear of the floor, and the
// head is kept awake so that no rest win comes first. Returns after that tick.
void winNow(Rig& r);
// winNow, then the reveal delay, up to the tick of the reveal.
void revealNow(Rig& r);
// Lays the head piece on the floor beyond the band and ticks until the stage is
// lost. Returns the ticks it took.
int loseNow(Rig& r);
// Clicks the running stage's forward button where it stands.
void clickForward(Rig& r);
// From the title menu: Start, then every stage revealed and left by its forward
// button, the last one by Next, up to the ending screen.
void playToEnding(Rig& r);

}  // namespace zelvo::test
