/*
 * Drives each frame from the plan through the 3D view, its resolve and copy to the window, to the
 * UI on top, then records the counts. One texture cache is shared by the scene, UI and render
 * target helpers. Initialize has to succeed first, as RenderFrame does nothing before that.
 */
#include "engine/render/Renderer.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/UIDrawList.h"
#include "engine/render/detail/FramePlan.h"
#include "engine/render/detail/GlRenderTargets.h"
#include "engine/render/detail/GlSceneDrawer.h"
#include "engine/render/detail/GlTextureCache.h"
#include "engine/render/detail/Renderer2D.h"
#include "engine/render/detail/StageClock.h"

namespace engine {

struct Renderer::Impl {
    // Declared first so that it is destroyed last, after the helpers that were initialised with
    // it.
    detail::GlTextureCache textures;
    detail::GlRenderTargets targets;
    detail::GlSceneDrawer scene;
    detail::Renderer2D ui;
    detail::FramePlan plan;
    std::vector<UIDrawCommand> commands;
    RenderStats stats;
    detail::StageClock clock;
    bool ready = false;
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

// Defined here because unique_ptr can only delete Impl where the type is complete.
Renderer::~Renderer() = default;

// The cache comes first because the three helpers receive it. The first failure returns with its
// reason in `error` and leaves `ready` false.
bool Renderer::Initialize(std::string& error) {
    impl_->textures.Initialize();
    if (!impl_->scene.Initialize(impl_->textures, error)) return false;
    if (!impl_->ui.Initialize(impl_->textures, error)) return false;
    if (!impl_->targets.Initialize(impl_->textures, error)) return false;
    impl_->ready = true;
    return true;
}

void Renderer::RenderFrame(int width, int height) {
    Impl& s = *impl_;
    // An early return leaves the stats of the last drawn frame in place.
    if (!s.ready || width <= 0 || height <= 0) return;
    s.clock.start();
    detail::FramePlanner::Build(s.plan, QualitySettings::shadows());
    s.targets.BeginScene(width, height, QualitySettings::resolutionScale(), QualitySettings::antiAliasing(),
                         QualitySettings::pixelDoubling());
    // Draw fills in the two stage times through the references and returns its draw calls, to
    // which the UI's are added below.
    int calls = s.scene.Draw(s.plan, s.clock, s.stats.sceneMs, s.stats.shadowsMs);
    s.targets.ResolveScene();
    // The UI's CPU work goes on while the GPU draws the 3D view: only the stretch waits for the
    // view. Timing the stages waits for the GPU after each one anyway, so there the stretch
    // comes first and the stages are timed apart.
    if (s.clock.on) {
        s.targets.PresentScene();
        s.stats.resolveMs = s.clock.lap();
        calls += prepareUi(width, height);
    } else {
        calls += prepareUi(width, height);
        s.targets.PresentScene();
        // Clears the value a timed frame may have left, since the stretch is not measured apart on
        // this path.
        s.stats.resolveMs = 0.0;
    }
    // On both paths the view has reached the window by now, so the UI lands over it.
    s.ui.Draw();
    s.textures.Sweep();
    s.stats.uiMs = s.clock.lap();

    s.stats.drawCalls = calls;
    // Counts the meshes planned after culling, which need not equal the draw calls.
    s.stats.meshesDrawn = static_cast<int>(s.plan.opaque.size() + s.plan.transparent.size());
    s.stats.meshesCulled = s.plan.culled;
    s.stats.shadows = static_cast<int>(s.plan.shadows.size());
    s.stats.uiCommands = static_cast<int>(s.commands.size());
    s.stats.sceneWidth = s.targets.sceneWidth();
    s.stats.sceneHeight = s.targets.sceneHeight();
    s.stats.samples = s.targets.samples();
    s.stats.maxSamples = s.targets.maxSamples();
    s.stats.pixelDoubling = s.targets.pixelDoubling();
}

int Renderer::prepareUi(int width, int height) {
    Impl& s = *impl_;
    // Clearing keeps the vector's capacity for the next frame. With no engine or no UIDrawSource
    // the list stays empty, and Prepare still runs with it.
    s.commands.clear();
    if (Engine::exists())
        if (auto* source = Engine::current().GetSystem<UIDrawSource>())
            source->CollectDrawCommands(s.commands, width, height);
    return s.ui.Prepare(s.commands, width, height);
}

std::shared_ptr<Texture2D> Renderer::ReadFrame(int width, int height) const {
    return detail::GlRenderTargets::ReadWindow(width, height);
}

const RenderStats& Renderer::stats() const { return impl_->stats; }

void Renderer::Finish() const { detail::GlRenderTargets::Finish(); }

DeviceSpeed Renderer::MeasureSpeed(int width, int height) { return impl_->targets.MeasureSpeed(width, height); }

void Renderer::SetStageTiming(bool on) { impl_->clock.on = on; }

}  // namespace engine
