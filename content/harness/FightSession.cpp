/*
 * Carries one run's options through four steps that must come in order: Load settles seed and
 * scene, Attach creates the systems and opens files, Clock picks the frame clock, and Finish
 * closes up. The first failure in Load or Attach leaves its text in error_ and returns false.
 */
#include "content/harness/FightSession.h"

#include "engine/core/Debug.h"
#include "engine/core/platform/LogText.h"

namespace content {

bool FightSession::Load(const FightSessionOptions& options) {
    options_ = options;
    seed_ = options.seed;
    scene_ = options.scene;
    if (!options.recordPath.empty() && !options.replayPath.empty()) {
        error_ = "--record and --replay cannot be used together";
        return false;
    }
    if (options.replayPath.empty()) return true;
    replay_ = ReadInputRecord(options.replayPath, error_);
    if (!replay_) return false;
    const InputRecordHeader& h = replay_->header;
    if (!options.scene.empty() && options.scene != h.scene) {
        error_ = "the record was made in scene '" + h.scene + "', not '" + options.scene + "'";
        return false;
    }
    // The first test asks whether a seed was given, not whether it is nonzero, so a given seed of
    // 0 is compared too.
    if (options.seed && options.seed != h.seed) {
        error_ = "the record was made with another seed";
        return false;
    }
    seed_ = h.seed;
    scene_ = h.scene;
    return true;
}

bool FightSession::Attach(engine::Engine& engine) {
    hash_ = engine.AddSystem<FightHash>();
    if (!options_.tracePath.empty()) {
        trace_ = engine.AddSystem<FightTrace>();
        if (!trace_->Open(options_.tracePath)) {
            error_ = trace_->error();
            return false;
        }
    }
    if (!options_.recordPath.empty()) {
        recorder_ = std::make_unique<InputRecorder>(InputRecordHeader{scene_, seed_});
        if (!recorder_->Open(options_.recordPath)) {
            error_ = recorder_->error();
            return false;
        }
    }
    if (replay_) {
        // The record is moved into the system and the optional cleared; from here on replaySystem_
        // is what marks the run as a replay.
        replaySystem_ = engine.AddSystem<InputReplay>(std::move(*replay_), nullptr);
        replay_.reset();
    }
    return true;
}

// Call after Attach: before it neither the replay system nor the recorder exists, and inner would
// come back unwrapped.
engine::Clock& FightSession::Clock(engine::Clock& inner, bool windowed) {
    if (replaySystem_) {
        if (windowed) replaySystem_->SetPacing(&inner);
        return *replaySystem_;
    }
    if (!recorder_) return inner;
    recorder_->SetInner(inner);
    return *recorder_;
}

bool FightSession::Finish() {
    if (finished_) return true;
    finished_ = true;
    bool ok = true;
    // A failed close is logged and remembered but does not stop the rest, so the trace is still
    // closed and the hash still printed.
    if (recorder_ && !recorder_->Close()) {
        engine::Debug::LogError(engine::LogText(recorder_->error(), 512));
        ok = false;
    }
    if (trace_ && !trace_->Close()) {
        engine::Debug::LogError(engine::LogText(trace_->error(), 512));
        ok = false;
    }
    if (hash_) engine::Debug::Log(hash_->Line());
    return ok;
}

}  // namespace content
