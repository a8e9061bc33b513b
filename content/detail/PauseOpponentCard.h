// The paused card's opponent line: the opponent now in the ring by the name players know and its
// portrait in the crowd cam, each time the card opens (the round keeper only knows object names).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

class PauseOpponentCard : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Image> portrait;

    void OnEnable() override { Refresh(); }
    void Refresh();
};

}  // namespace content
