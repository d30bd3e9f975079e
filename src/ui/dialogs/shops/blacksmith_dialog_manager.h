#pragma once

#include "ui/dialogs/shops/shop_front.h"

namespace zorvi {

/// The smithy: refining and changing a weapon's element.
class BlacksmithDialogManager : public ShopFront {
public:
    BlacksmithDialogManager() : ShopFront(KEY::MSG_TEMPLATE_BLACKSMITH_WELCOME_1) {}

    void Describe(Fields& fields) override;

private:
    void AttachEvent() override;
    KEY Verdict() const;

    Ref<Button> buttonRefining, buttonChangeElement;
};

}  // namespace zorvi
