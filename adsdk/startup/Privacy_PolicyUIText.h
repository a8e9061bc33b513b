// The privacy text panel: shows the deciphered privacy text ("UserContent.txt") on its labels,
// hides the banners while it is open and asks for one again when it closes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace ZelAdSdk {

class Privacy_PolicyUIText : public engine::MonoBehaviour {
public:
    static inline std::string result;
    // The text has been requested in this process.
    static inline bool check = false;

    std::vector<engine::Ref<engine::Text>> privacyUI;
    std::string filePath;

    void Start() override;

    void OnPrivacyClick();
    void PrivacyEnd();
    void loadtext_to_ui();
    void onloadprivacycontent();

private:
    engine::Routine ReadText();
    void takeText(const std::string& body);
};

}  // namespace ZelAdSdk
