// Builder of the "HouseFullScreen" scene: house full-screen picture, opened additively.
#pragma once

namespace content {

void BuildHouseFullScreenScene();

}  // namespace content
