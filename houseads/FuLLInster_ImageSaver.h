// Pre-fetches the house full-screen pictures into the persistent folder, one after another, and
// publishes when the first and then all of them are stored. One per run, kept across scenes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace houseads {

class FuLLInster_ImageSaver : public engine::MonoBehaviour {
public:
    static inline engine::Ref<FuLLInster_ImageSaver> instance;

    std::string fullinster_key = "%fullinster";
    std::string url;
    std::string tempaddpackage;
    std::int32_t iterateicon = 0;

    // Picture 0 is stored.
    static bool is_firstAvailable() { return firstAvailable_; }
    // Every address of the list has been fetched.
    static bool is_iterationdone() { return iterationDone_; }

    void Awake() override;
    void Start() override;
    void load_fullinsterimage();

    // Test and start-up support: both flags back to false.
    static void ResetFlags() { firstAvailable_ = iterationDone_ = false; }

private:
    engine::Routine Temp_atbackend_GetAddPackage();

    static inline bool firstAvailable_ = false;
    static inline bool iterationDone_ = false;
};

}  // namespace houseads
