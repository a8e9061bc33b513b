#include "adsdk/Corvixlocal.h"

#include "adsdk/CorvixAds.h"

namespace ZelAdSdk {

void Corvixlocal::NetworkCallFailure(const std::string&) { CorvixAds::init(std::nullopt); }

void Corvixlocal::NetworkCallSuccess(const std::string& data) { CorvixAds::init(data); }

}  // namespace ZelAdSdk
