/*
 * Ties a group of buttons to the item that the browser displays. Each newly displayed item reaches
 * the subclass through Show, and clicks registered with OnClick bring it back to the handler.
 */
#include "ui/dialogs/item_list/item_list_part.h"

#include "foundation/co.h"
#include "foundation/util/formatting.h"

namespace zorvi {

void ItemListPart::Describe(Fields& fields) {
    browser = fields.Resolve<ItemBrowser>(".");
}

void ItemListPart::OnCreate() {
    browser->onDisplay.Add([this](const ItemBase& item) { Show(item); });
    AttachEvent();
}

void ItemListPart::OnClick(Button& button, std::function<void(ItemPtr)> handler) {
    button.onClick.Add([this, handler] {
        // The item is looked up at the click, not at registration. The handler gets its own
        // pointer, so it may change what is displayed.
        if (browser->Displayed()) handler(browser->Displayed());
    });
}

bool ItemListPart::IsUnlocked(const ItemBase& item) {
    if (item.IsLock) Tell(KEY::MSG_TEMPLATE_NOT_SELL_OR_THROW_ITEM_IS_LOCK);
    return !item.IsLock;
}

std::string ItemListPart::About(KEY message, const ItemBase& item) const {
    return Texts().Format(message, {{CO::MSG_REPLACE_KEY_STRING, item.Name()}});
}

void SetCost(Button& button, int64_t cost) {
    Ref(button.Object().FindChild("Cost/Text"))->Require<Text>().SetText(ZorviUtil::MultiplyMarkWithCommma(cost));
}

}  // namespace zorvi
