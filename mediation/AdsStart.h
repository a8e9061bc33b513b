// The ad test screen: shows the product name at start, and buttons that print one cross-promotion
// package (opening its store page), the identity values, and load the next scene.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace mediation {

class AdsStart : public engine::MonoBehaviour {
public:
    static constexpr const char* kStoreHost = "https://play.google.com";

    engine::Ref<engine::Text> maintext;

    void Start() override;

    void showmovie();
    void levelload();
    void printpackages();
    void showappid();
    void showdevelopername();
    void showurl();
    std::string GetProductName(const std::string& text);

private:
    void show(const std::string& text);
};

}  // namespace mediation
