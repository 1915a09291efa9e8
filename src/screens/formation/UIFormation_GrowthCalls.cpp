// The formation's answers to the growth and equipment replies (src/net, by name): a unit, spell
// or item changed, so the shown deck, its spells and its battle power are drawn again.
#include "base/SocketJSONObject.h"
#include "net/ContentRequests.h"
#include "screens/formation/UIFormation.h"
#include "screens/formation/UIFormationMayhem.h"

namespace {

bool FormationGrowthChange(const SocketJSONObject::Ptr& arg) {
    auto v = arg && arg->IsObject() ? arg->GetField("change") : nullptr;
    return v && v->IsBool() && v->b();
}

}  // namespace

TOV_CONTENT_CALL("UIFormation.SetCurrentDeck", [](const SocketJSONObject::Ptr&) {
    if (UIFormation* f = UIFormation::GetInst()) f->SetCurrentDeck();
});
TOV_CONTENT_CALL("UIFormation.SetCurrentDeckSkill", [](const SocketJSONObject::Ptr& arg) {
    if (UIFormation* f = UIFormation::GetInst()) f->SetCurrentDeckSkill(FormationGrowthChange(arg));
});
TOV_CONTENT_CALL("UIFormation.SetBattlePower", [](const SocketJSONObject::Ptr&) {
    if (UIFormation* f = UIFormation::GetInst()) f->SetBattlePower();
});
// The tutorials refresh the hand guide when one ends without a next one.
TOV_CONTENT_CALL("UIFormation.SetGuide", [](const SocketJSONObject::Ptr&) {
    if (UIFormation* f = UIFormation::GetInst()) f->SetGuide();
});
TOV_CONTENT_CALL("UIFormation.SetSkillList", [](const SocketJSONObject::Ptr&) {
    if (UIFormation* f = UIFormation::GetInst()) f->SetSkillList();
});
TOV_CONTENT_CALL("UIFormationMayhem.RefreshUnitSlot", [](const SocketJSONObject::Ptr&) {
    if (UIFormationMayhem* f = UIFormationMayhem::GetInst()) f->RefreshUnitSlot();
});
TOV_CONTENT_CALL("UIFormationMayhem.SetFormationSlot", [](const SocketJSONObject::Ptr&) {
    if (UIFormationMayhem* f = UIFormationMayhem::GetInst()) f->SetFormationSlot(true);
});
