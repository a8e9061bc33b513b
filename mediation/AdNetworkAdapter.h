// What the manager asks of one ad network, by role. Each network's binding answers through the
// network's own adapter component (or its SDK where the manager calls the SDK directly); a role
// a network does not offer keeps the defaults: never ready, nothing to load or show.
#pragma once

namespace mediation {

class AdNetworkAdapter {
public:
    virtual ~AdNetworkAdapter() = default;

    // A network switched off by the configuration: every attempt at it counts as not shown.
    virtual bool enabled() { return true; }

    virtual bool interstitialReady() { return false; }
    virtual void loadInterstitial() {}
    virtual void showInterstitial() {}
    // The network's splash ad, shown without a readiness test.
    virtual void showSplash() {}

    virtual bool rewardedReady() { return false; }
    virtual void loadRewarded() {}
    virtual void showRewarded() {}

    // Banner readiness is the manager's flag for the network, kept by the adapter's reports.
    virtual bool bannerReady() { return false; }
    virtual void loadBanner() {}
    virtual void showBanner() {}
    // A banner of this network is on screen now, as its adapter reports it.
    virtual bool bannerShowing() { return false; }
    virtual void hideBanner() {}
};

}  // namespace mediation
