/*
 * Plays platform consent and review services by script inside a simulated FoundationWorld. The
 * consent tests set the service's fields, start the services and then watch whether AdsManager has
 * an instance, which marks the moment at which consent no longer holds the ads layer back. A shown
 * form stays open until the test calls its stored dismissal, so each test controls that moment.
 * The review test writes start numbers and prompts into one string, so that their order can be
 * compared.
 */
#include <gtest/gtest.h>

#include "engine/platform/review_service.h"
#include "foundation/consent/app_review_manager.h"
#include "foundation/consent/gdpr_manager.h"
#include "foundation/settings/config_manager.h"
#include "support/foundation_world.h"

namespace zorvi {
namespace {

// Update and LoadForm answer before they return, whereas Show only stores the callback. The forms
// keep a reference to the service, so the service has to outlive them.
struct ScriptedConsent : ConsentService {
    struct Form : ConsentForm {
        explicit Form(ScriptedConsent& service) : service(service) {}
        void Show(std::function<void(ConsentError)> onDismissed) override { service.dismissals.push_back(onDismissed); }
        ScriptedConsent& service;
    };

    void Update(const ConsentRequest&, std::function<void(ConsentError)> done) override { done(updateError); }
    ConsentStatus Status() const override { return status; }
    // Stays true when only the load is to fail, so that LoadForm is still reached and can report
    // its own error.
    bool IsFormAvailable() const override { return !updateError; }
    void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> done) override {
        done(loadError ? nullptr : std::make_shared<Form>(*this), loadError);
    }

    ConsentStatus status = ConsentStatus::Required;
    ConsentError updateError, loadError;
    std::vector<std::function<void(ConsentError)>> dismissals;
};

TEST(Consent, TheFormHoldsTheAdsLayerBackAndCanBeShownAgain) {
    ScriptedConsent service;
    support::FoundationWorld world;
    world.Provide<ConsentService>(service);
    world.StartServices();
    GameObject& button = world.Create("ButtonPrivacy");
    GDPRManager::Instance(world)->ChangeActiveIfNeedResetConsent(button);
    // The scale stays zero to the end of the test, so the ads layer has to appear within 0.6
    // seconds of the dismissal without any game time passing.
    world.time.scale = 0;
    world.RunSeconds(2);
    EXPECT_EQ(AdsManager::Instance(world), nullptr);
    EXPECT_FALSE(button.IsActive());

    // Set before the dismissal runs, so that whatever the dismissal triggers already reads
    // Obtained.
    service.status = ConsentStatus::Obtained;
    service.dismissals.at(0)(std::nullopt);
    world.RunSeconds(0.6f);
    EXPECT_NE(AdsManager::Instance(world), nullptr);
    EXPECT_TRUE(button.IsActive());
    GDPRManager::Instance(world)->ShowConsentForm();
    EXPECT_EQ(service.dismissals.size(), 2u);
}

TEST(Consent, EveryOtherOutcomeActivatesTheAdsLayerToo) {
    for (const std::string_view outcome : {"desktop", "obtained", "update fails", "load fails", "form fails"}) {
        ScriptedConsent service;
        if (outcome == "obtained") service.status = ConsentStatus::Obtained;
        if (outcome == "update fails") service.updateError = "offline";
        if (outcome == "load fails") service.loadError = "offline";
        support::FoundationWorld world;
        if (outcome != "desktop") world.Provide<ConsentService>(service);
        world.StartServices();
        // A form may be shown only in the last case: the others have no service, need no consent,
        // or fail before there is a form to show.
        ASSERT_EQ(service.dismissals.size(), outcome == "form fails" ? 1u : 0u) << outcome;
        if (outcome == "form fails") service.dismissals[0]("crashed");
        world.RunFrames(2);
        EXPECT_NE(AdsManager::Instance(world), nullptr) << outcome;
    }
}

TEST(Review, IsAskedForAtEveryThirdStart) {
    struct Store : ReviewService {
        void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> answer) override { answer("!"); }
        void LaunchReviewFlow(const ReviewInfo& info) override { log += info; }
        std::string log;
    } store;
    support::FoundationWorld world;
    world.Provide<ReviewService>(store);
    world.StartServices();
    for (int start = 1; start <= 7; ++start) {
        // Loading before counting imitates a new start, which continues from the saved count.
        world.Get<ConfigManager>().LoadFromPrefs();
        world.Get<ConfigManager>().IncBootCount();
        // The number is logged before the request, so a prompt's mark follows the start that
        // caused it: "123!" means the third start asked.
        store.log += std::to_string(start);
        AppReviewManager::Instance(world)->RequestAppReview();
    }
    EXPECT_EQ(store.log, "123!456!7");
}

}  // namespace
}  // namespace zorvi
