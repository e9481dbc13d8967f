#include "engine/Level.h"

namespace zelvo {

void Level::removeBox(int k) {
    if (_klik || _gameOver || _jumlahBox <= 0) return;
    BoxSlotState& slot = _box.at(static_cast<std::size_t>(k - 1));
    if (!slot.present) return;  // a picture off the display cannot be clicked; keep it so
    destroyBody(slot.body);
    removeChild(slot.sprite.get());
    slot.sprite.reset();
    --_jumlahBox;
    _klik = true;
    slot.present = false;
}

}  // namespace zelvo
