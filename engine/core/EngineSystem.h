// A subsystem the engine drives at fixed points of the frame (physics, animation, input,
// rendering, audio). Each is optional: a headless test engine may run without any.
#pragma once

namespace engine {

class GameObject;
class Component;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After FixedUpdate of all components, once per fixed step.
    virtual void FixedStep(float /*dt*/) {}
    // Before Update: poll devices, feed input.
    virtual void PollInput() {}
    // After routines and delayed calls: animators advance and fire their events.
    virtual void Animate(float /*dt*/) {}
    // After LateUpdate.
    virtual void Render() {}
    // Just before a component is freed at the end of a frame.
    virtual void ComponentDestroyed(Component& /*c*/) {}
    // When an object's active-in-hierarchy state changes.
    virtual void ActiveChanged(GameObject& /*go*/) {}
    virtual void EndFrame() {}
    // The app went to the background (true) or came back (false); see Engine::EnterBackground.
    virtual void OnApplicationPause(bool /*paused*/) {}
};

}  // namespace engine
