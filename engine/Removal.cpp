#include "engine/Level.h"

namespace zelvo {

void Level::removeBox(int k) {
    if (_klik || running._gameOver || running._jumlahBox <= 0) return;
    BoxSlotState& slot = running._box.at(static_cast<std::size_t>(k - 1));
    if (!slot.present) return;  // a picture off the display cannot be clicked; keep it so
    destroyBody(slot.body);
    removeChild(slot.sprite.get());
    std::erase(running.shown, slot.sprite);
    slot.sprite.reset();
    --running._jumlahBox;
    _klik = true;
    slot.present = false;
}

}  // namespace zelvo
