// A small tappable picture of another of the maker's games, on menus and panels. A switching icon
// loads the next game's icon into its child in the background and slides over to it every few
// seconds of real time. Icon pictures are kept in the persistent folder as <package>.png.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace houseads {

class MiniADdIcon_script : public engine::MonoBehaviour {
public:
    // Set in the scene.
    bool switchadicon = false;
    engine::PrimitiveType quadmesh = engine::PrimitiveType::Quad;

    std::string url;
    std::string tempurl;
    std::string tempaddpackage;
    std::string miniicon_url;
    std::string switchurl;
    std::string switchtempaddpackage;
    std::shared_ptr<engine::Sprite> tempaddsprite;
    std::shared_ptr<engine::Sprite> switchtempaddsprite;
    bool checkurl = false;
    bool checkshowadd = false;
    bool isNicon = false;
    bool isTransicon = false;
    engine::Ref<engine::GameObject> child;
    engine::Vector3 startMarker;
    engine::Vector3 endMarker;
    float startTime = 0.0f;
    float journeyLength = 0.0f;
    float speed = 200.0f;
    bool checktransition = false;
    std::int32_t recursivecalls = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnGUI() override;

    void OnMiniaddicon();
    void OnCrossbtn();
    void OnthisObject();

    void CallManageRoutine(float seconds);
    void CallswitchRoutine(float seconds);
    void ManageswitchController();
    void switchicontransitionmanager();
    void do_transition();
    void rearrangethings();

    // The part after the last "/" without its last "." extension; the whole text without either.
    static std::string GetProductName(const std::string& address);

private:
    engine::Routine GetAddPackage();
    engine::Routine Temp_atbackend_GetAddPackage();
    engine::Routine temporaryload_icon();
    engine::Routine waitThen(float seconds, void (MiniADdIcon_script::*step)());
    // The address list of this platform: arlist on Android, the ten package slots elsewhere.
    std::string pickAddress() const;
    bool listEmpty() const;
    void showTexture(const std::shared_ptr<engine::Texture2D>& texture);
    engine::Vector3 localPosition() const;
    void setLocalPosition(engine::Vector3 p);

    bool started_ = false;
};

}  // namespace houseads
