#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// What went wrong, if anything did.
using ConsentError = std::optional<std::string>;

struct ConsentRequest {
    bool isUnderAgeOfConsent = false;
    /// For trying the form out: treats the device as if it were in the European Economic Area.
    bool pretendEuropeanEconomicArea = false;
};

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    virtual void Show(std::function<void(ConsentError)> onDismissed) = 0;
};

/// The platform's privacy-consent service. An implementation calls back on the main thread, at once or later.
/// This base is the desktop's: no consent is needed, and there is no form.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    virtual void Update(const ConsentRequest&, std::function<void(ConsentError)> onUpdated) { onUpdated(std::nullopt); }
    virtual ConsentStatus Status() const { return ConsentStatus::NotRequired; }
    virtual bool IsFormAvailable() const { return false; }
    virtual void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> onLoaded) {
        onLoaded(nullptr, "There is no consent form");
    }
};

}  // namespace engine
