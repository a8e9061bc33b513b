// The ad set-up of in-game screens: the Audience Network in-game panel identifiers and the
// AdMob smart banner.
#pragma once

#include "menus/MainMenuPrefab.h"

namespace menus {

class GameplayPrefab : public CrossButtonListener {
public:
    void Start() override;
    void OnCrossBtn_loadBanner() override;
};

}  // namespace menus
