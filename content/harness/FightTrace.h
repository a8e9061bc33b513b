// The frame trace (--trace FILE): at the end of every frame with fighters, one JSON line with each
// fighter's state, and one line per fight event as it happens (hits, blocks, knock-downs,
// stand-ups, deaths). The format is described in docs/TRACE.md.
#pragma once

#include <string>

#include "content/harness/detail/OutputFile.h"
#include "engine/core/EngineSystem.h"

namespace game {
struct FightEvent;
}  // namespace game

namespace content {

class FightTrace : public engine::EngineSystem {
public:
    FightTrace() = default;
    ~FightTrace() override;
    FightTrace(const FightTrace&) = delete;
    FightTrace& operator=(const FightTrace&) = delete;

    // False with error() when the file cannot be written.
    bool Open(const std::string& path);
    void EndFrame() override;
    // Flushes the file; false when lines were lost.
    bool Close();
    const std::string& error() const { return file_.error(); }

private:
    void onEvent(const game::FightEvent& e);
    void writeFighters();

    detail::OutputFile file_{"trace"};
    int listener_ = 0;
};

}  // namespace content
