// Builder of the "velimGame" scene: the timed level of the second flow.
#pragma once

namespace content {

void BuildTimedLevelScene();

}  // namespace content
