#pragma once

#include <memory>

#include "engine/platform/consent_service.h"
#include "foundation/consent/ads_manager.h"

namespace zorvi {

/// Asks for the player's privacy consent at start, where it is needed. However that ends, it then activates the ads
/// layer, and it never holds the player up.
class GDPRManager : public SingletonBehaviour<GDPRManager> {
public:
    void Describe(Fields& fields) override;

    /// Hides `target`, the privacy-settings button, until there is a given consent that could be changed.
    void ChangeActiveIfNeedResetConsent(GameObject& target);
    /// Does nothing while no form is loaded.
    void ShowConsentForm();

protected:
    void Init() override;

private:
    void OnConsentInfoUpdated(const ConsentError& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const ConsentError& error);
    void OnShowForm(const ConsentError& error);
    void GiveUp(const std::string& error);
    void InitAdsManager();
    Task ShowOnceConsentIsObtained(Ref<GameObject> target);
    ConsentService& Service() const { return GetWorld().Get<ConsentService>(); }

    Ref<AdsManager> adsManager;
    std::shared_ptr<ConsentForm> consentForm;
};

}  // namespace zorvi
