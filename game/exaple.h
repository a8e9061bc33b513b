// A sprite cycler: while Space is held it shows the next of nine pictures each frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

namespace game {

class exaple : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> m_image;
    std::vector<std::shared_ptr<engine::Sprite>> m_Sprite;  // at least 9
    int count = 0;

    void Start() override;
    void Update() override;
};

}  // namespace game
