// Builder of the "HouseGif" scene: house GIF interstitial, opened additively over whatever runs.
#pragma once

namespace content {

void BuildHouseGifScene();

}  // namespace content
