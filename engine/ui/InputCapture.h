// Marks a branch of the UI that owns every input while it is on screen, as a full-screen ad does
// on a phone (the ad is a window of its own there). The UI still sends that frame's pointer
// events to the widgets (the branch's close button); everything else reads the frame's keys,
// pointer, touches, axes and pads as released, so the tap that closes the branch reaches nothing
// beneath it.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class InputCapture : public Cloneable<InputCapture, Behaviour> {};

}  // namespace engine
