// The frame-rate monitor: one per run (a second one destroys itself), it smooths the frame time,
// takes one sample a second and every ten samples reports the average's 5-wide band ("FPS
// (56-60)", ..., "FPS (100>>)") to the analytics services. It changes no setting.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class FPSReader : public engine::MonoBehaviour {
public:
    static inline engine::Ref<FPSReader> _Instance;

    float deltaTime = 0.0f;
    float fps = 0.0f;
    std::vector<float> FPSec;
    int SecCount = 1;
    int AvgFPS = 0;
    float TotFps = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Routine Sampling();
    // Sends the band of `value` (an average frame rate); below 1 only logs "Garbage Values".
    static void Report(int value);
    // "FPS (51-55)" for 51..55, ..., "FPS (100>>)" above 100; empty below 1.
    static std::string BandName(int value);
};

}  // namespace game
