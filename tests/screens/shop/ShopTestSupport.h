// A fixture for the shop screens: the formation fixture's player, managers and UI root, the local
// servers' shop and client configuration tables, the SDK stand-in, and a player with gems and
// gold and a member id for the per-player purchase counters.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../formation/FormationTestSupport.h"
#include "data/ConfigDataBase.h"
#include "data/ShopDataBase.h"
#include "engine/host/AnalyticsStandIn.h"
#include "engine/host/SdkStandIn.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "state/User.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "support/SourcePath.h"

class ShopTest : public FormationTest {
protected:
    void SetUp() override {
        FormationTest::SetUp();
        engine::SdkStandIn::Install();
        engine::SdkStandIn::Shared().Reset();
        engine::AnalyticsStandIn::Shared().Reset();
        EconomyRequests::ResetForTests();
        ShopDataBase::Register();
        ShopDataBase::I().InitDataTable(PeerTable("shop.json"));
        ConfigDataBase::I().InitDataTable(PeerTable("configClient.json"));
        t->Userinfo->MemberID = "member-1";
        SetCurrency(EUtil::CurrencyType::Gem, 300);
        SetCurrency(EUtil::CurrencyType::Gold, 1000);
    }
    void TearDown() override {
        UICommonPopup::SetActive(false);
        UINotice_Popup::SetActive(false);
        Frame();
        ShopDataBase::ResetInstanceForTests();
        ConfigDataBase::ResetInstanceForTests();
        engine::SdkStandIn::Shared().Reset();
        EconomyRequests::ResetForTests();
        FormationTest::TearDown();
    }
    void SetCurrency(EUtil::CurrencyType type, int32_t amount) {
        // The dictionary is optional and is created only when absent, so setting gold after gems
        // keeps the gems.
        if (!t->Userinfo->CurrencyDict) t->Userinfo->CurrencyDict.emplace();
        (*t->Userinfo->CurrencyDict)[type] = qoDB::Currency(type, amount, 0);
    }
    // A closed popup, a missing label object and an empty label all give an empty string.
    static std::string ToastText() {
        UINotice_Popup* p = UINotice_Popup::GetActive() ? UINotice_Popup::GetInst() : nullptr;
        engine::GameObject* go = p ? p->tObjLabel.get() : nullptr;
        auto* label = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return label ? label->text() : std::string();
    }
    static std::string MessageText() {
        UICommonPopup* p = UICommonPopup::GetActive() ? UICommonPopup::GetInst() : nullptr;
        return p ? p->popupDesc : std::string();
    }
    // The path starts from this header's folder, so the working directory does not matter. A file
    // that cannot be opened passes an empty text to Create.
    static SocketJSONObject::Ptr PeerTable(const char* name) {
        const auto path = SourcePath(__FILE__).parent_path() / ".." / ".." / "peers" / "fixtures" /
                          "tables" / name;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return SocketJSONObject::Create(text.str());
    }
};
