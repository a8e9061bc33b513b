// A read-only overlay for the people who run the ads (F9, or three taps in the top-left corner):
// the configuration document type and when each document arrived, every placement's order, each
// adapter's readiness flags, the rotation counters and the last mediation decisions.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace mediation {

class MediationDebugger : public engine::MonoBehaviour {
public:
    static constexpr float kCornerPixels = 120.0f;
    static constexpr double kTapWindowSeconds = 1.5;

    void Update() override;
    void OnDestroy() override;

    bool visible() const { return visible_; }
    void SetVisible(bool on);
    // The text the overlay shows, as of now.
    std::string Report() const;

private:
    void noteDocuments();
    void refresh();

    bool visible_ = false;
    std::vector<double> taps_;
    std::vector<std::string> arrivals_;
    std::string lastSignature_;
    double lastRefresh_ = -1;
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::Text> text_;
};

}  // namespace mediation
