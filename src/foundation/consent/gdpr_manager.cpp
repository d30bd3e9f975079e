/*
 * Takes the player through the consent flow and then activates the ads object. Init asks for
 * updated consent information, and the callbacks then load a form and show it while consent is
 * Required. A failed request, or one that finds no form or no need for it, goes on to
 * InitAdsManager. A dismissed form leads back to loading, which ends the flow once the status has
 * changed.
 */
#include "foundation/consent/gdpr_manager.h"

#include "engine/scene/fields.h"
#include "foundation/util/debug_message.h"
#include "foundation/util/scene_helpers.h"

namespace zorvi {
namespace {

constexpr float CONSENT_POLL_SEC = 0.5f;

}  // namespace

void GDPRManager::Describe(Fields& fields) {
    BIND(fields, adsManager);
}

void GDPRManager::Init() {
    if (adsManager->Object().IsActiveSelf())
        return ZorviUtil::DebugMessage("The ads layer was active before consent was asked for",
                                       DebugMessageType::Error);
    Service().Update({.pretendEuropeanEconomicArea = IS_DEVELOPMENT_BUILD},
                     Guard([this](const ConsentError& error) { OnConsentInfoUpdated(error); }));
}

void GDPRManager::OnConsentInfoUpdated(const ConsentError& error) {
    if (error) return GiveUp(*error);
    Service().IsFormAvailable() ? LoadConsentForm() : InitAdsManager();
}

void GDPRManager::LoadConsentForm() {
    Service().LoadForm(Guard([this](std::shared_ptr<ConsentForm> form, const ConsentError& error) {
        OnLoadConsentForm(std::move(form), error);
    }));
}

void GDPRManager::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const ConsentError& error) {
    if (error) return GiveUp(*error);
    consentForm = std::move(form);
    // When consent is already settled the loaded form is still kept, ready for a later
    // ShowConsentForm.
    Service().Status() == ConsentStatus::Required ? ShowConsentForm() : InitAdsManager();
}

void GDPRManager::ShowConsentForm() {
    // The copy keeps the form alive while its dismissal loads the next one.
    if (const auto form = consentForm) form->Show(Guard([this](const ConsentError& error) { OnShowForm(error); }));
}

void GDPRManager::OnShowForm(const ConsentError& error) {
    if (error) return GiveUp(*error);
    // A form is shown once, so the privacy-settings button needs a fresh one.
    LoadConsentForm();
}

void GDPRManager::GiveUp(const std::string& error) {
    ZorviUtil::DebugMessage(error, DebugMessageType::Error);
    InitAdsManager();
}

void GDPRManager::InitAdsManager() {
    // Reached again after a reopened form is dismissed, so the ads object may already be active by
    // then.
    StartTask(ZorviUtil::DelayMethod(1, [this] { adsManager->Object().SetActive(true); }));
}

void GDPRManager::ChangeActiveIfNeedResetConsent(GameObject& target) {
    target.SetActive(false);
    StartTask(ShowOnceConsentIsObtained(target));
}

Task GDPRManager::ShowOnceConsentIsObtained(Ref<GameObject> target) {
    // Waits before the first check, so the target stays hidden for at least one interval. The
    // target is tested first because it may disappear during a wait.
    do {
        co_await RealSeconds(CONSENT_POLL_SEC);
    } while (target && (Service().Status() != ConsentStatus::Obtained || !Service().IsFormAvailable()));
    // The loop also ends when the target is gone.
    if (target) target->SetActive(true);
}

}  // namespace zorvi
