// Declarations only so far: the behaviour is not built yet; nothing calls these hooks to effect.
#include "houseads/NativeAdTest.h"

namespace houseads {

NativeAdTest::NativeAdTest() = default;
NativeAdTest::~NativeAdTest() = default;
void NativeAdTest::Awake() {}
void NativeAdTest::OnEnable() {}
void NativeAdTest::OnDisable() {}
void NativeAdTest::OnDestroy() {}

}  // namespace houseads
