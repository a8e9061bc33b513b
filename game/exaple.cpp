/*
 * Shows the sprite at the current index, then advances the index, once per frame while the key is
 * down.
 */
#include "game/exaple.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"

namespace game {

void exaple::Start() {
    if (!m_image) m_image = GetComponent<engine::Image>();
}

void exaple::Update() {
    if (!engine::Input::GetKey(engine::KeyCode::Space)) return;
    if (m_image && count >= 0 && count < static_cast<int>(m_Sprite.size()))
        m_image->sprite = m_Sprite[static_cast<std::size_t>(count)];
    ++count;
    engine::Debug::Log("value" + std::to_string(count));
    // Index 8 is the last one used: count becomes 9 and wraps to 0.
    if (count > 8) count = 0;
}

}  // namespace game
