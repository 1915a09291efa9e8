// A fixture for the formation screen: the connection fixture (socket manager, recorded popups,
// spinner and toasts) with the UI root, the popup manager and the managers singleton, the unit
// and spell tables of tests/state/fixtures, a player who owns units 1001-1004 and spells 301, 302,
// 306 (symbol 1000001) and 303 (1000002), and the formation's hooks wired. Battle entries and
// start requests are recorded.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "flow/Managers.h"
#include "data/DungeonDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/UserDataBase.h"
#include "enums/ContentEnums.h"
#include "data/qoLocalization.h"
#include "engine/SceneManager.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIDriver.h"
#include "net/NetTestSupport.h"
#include "net/SocketManager_Deck.h"
#include "net/SocketRequests.h"
#include "screens/formation/FormationEntry.h"
#include "screens/formation/FormationLinks.h"
#include "screens/formation/UIFormation.h"
#include "state/MailNoticeRecords.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "support/SourcePath.h"

// Builds a complete formation screen around a player whose state lives in memory, so a test can
// open a deck, act on it and read what went out. SetUp loads the tables and player state first and
// wires the outgoing links last; TearDown closes the screen before it drops that state. A test
// usually goes through OpenDeck, which caches a deck, hands it to the screen and waits for it to
// settle, then looks at cards through BoardCard and SpellCard. Battle entries, start events and
// toasts land in three vectors that grow until the test clears them.
class FormationTest : public NetTest {
protected:
    static constexpr int64_t kUser = 700001;

    void SetUp() override {
        NetTest::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
        // Must come before LoadScene: the managers object has to outlive the scene change, because
        // the popup manager and the managers singleton are added to it afterwards.
        engine::Object::DontDestroyOnLoad(managers);
        engine::SceneManager::RegisterScene("Lobby", [] {});
        auto& ui = UIFrameworkHooks::Get();
        ui.managersExists = [] { return true; };
        ui.stageManagerExists = [] { return true; };
        engine::SceneManager::LoadScene("Lobby");
        Frame();
        engine::Object::Instantiate(UI::kTemplatePath);
        managers->AddComponent<PopupManager>()->Initialize();
        managers->AddComponent<Managers>();
        ASSERT_TRUE(Managers::I());

        UnitDataBase::I().InitDataTable(Fixture("unit.json"));
        SkillDataBase::I().InitDataTable(Fixture("skill.json"));
        // Reset, initialise, then fetch: t is taken from RPro only after the player data has been
        // built anew, so that it points at this test's tables and not at those of an earlier test.
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        userId = kUser;
        t->Userinfo->ObjectID = kUser;
        t->Userinfo->InventoryCount = 100;  // room in the bag: the start's inventory check passes
        for (int32_t id : {1001, 1002, 1003, 1004}) {
            auto u = std::make_shared<qoDB::Unitinfo>();
            u->UnitID = id;
            // Levels follow the id: 1001 is level 11 and 1004 is level 14. No two owned units
            // share a level, so a test can tell from the level whose record it is reading.
            u->Level = 10 + (id - 1000);
            u->Grade = 1;
            t->Units.push_back(u);
        }
        for (int32_t id : {301, 302, 306, 303})
            t->HeroSkills.push_back(std::make_shared<qoDB::Skill>(id, 5, 1, 0));

        // Every spell slot and symbol is open (rows reached from the start).
        OpenContents({{EUtil::UserContents::SpellCount, 8},
                      {EUtil::UserContents::Symbol, static_cast<int32_t>(EUtil::SkillDeckType::Wild)}});
        UIFormation::WireReplies();
        auto& links = FormationLinks::Get();
        links.gameStart = [this](const FormationLinks::Start& s) { starts.push_back(s); };
        // Only the event name is kept, so tests compare requests by name and not by payload.
        // Returning true reports the request as sent.
        links.sendStart = [this](const FormationLinks::Request& r) {
            requests.push_back(r.event);
            return true;
        };
        SocketRequestHooks::Get().toast = [this](const std::string& text) { toasts.push_back(text); };
        Frame();
    }

    // Undoes SetUp from the top down. The screen is closed and given a frame while the player data
    // and tables still exist, the singletons are reset next, and the connection fixture goes last.
    // The logs are printed first, and only for a failed test.
    void TearDown() override {
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        UIFormation::SetActive(false);
        Frame();
        qoDB::mgr::ResetForTests();
        UnitDataBase::ResetInstanceForTests();
        SkillDataBase::ResetInstanceForTests();
        UserDataBase::ResetInstanceForTests();
        engine::PlayerPrefs::Close();
        NetTest::TearDown();
    }

    static SocketJSONObject::Ptr Fixture(const char* name) {
        // The path is built from this source file's location, not the working directory, so the
        // tests can be started from anywhere. A name may contain a subfolder, as in
        // "pve/monster.json".
        const auto path =
            SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / name;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return SocketJSONObject::Create(text.str());
    }

    // A deck of the cache: units as {pos, unit}, spells as {pos, skill}.
    std::shared_ptr<qoDB::UserDeckSlot> CacheDeck(
        EUtil::BattleSlotMode mode, int32_t slot, std::vector<std::pair<int32_t, int32_t>> units,
        std::vector<std::pair<int32_t, int32_t>> skills = {{1, 301}, {2, 302}, {3, 306}},
        EUtil::SkillDeckType symbol = EUtil::SkillDeckType::Destory) {
        auto d = std::make_shared<qoDB::UserDeckSlot>();
        // The id depends on the mode alone: decks of one mode in different slots get the same id,
        // so tell them apart by mode and slot.
        d->ID = 50 + static_cast<int32_t>(mode);
        d->Mode = mode;
        d->Slot = slot;
        d->Name = "Deck";
        d->Symbol = symbol;
        for (auto [pos, id] : units) {
            auto u = std::make_shared<qoDB::UnitPosSlot>();
            u->Pos = pos;
            u->UnitID = id;
            d->Units.push_back(u);
        }
        for (auto [pos, id] : skills) {
            auto s = std::make_shared<qoDB::SkillPosSlot>();
            s->Pos = pos;
            s->SkillID = id;
            d->Skills.push_back(s);
        }
        // Entries are stored in the order given, without checks for duplicate positions or for
        // units the player does not own.
        t->AddSlot(d);
        return d;
    }

    // The content unlock rows: {content, param} each, reached at the stage of the same index
    // (-1, reached from the start, when none is given).
    static void OpenContents(std::vector<std::pair<EUtil::UserContents, int32_t>> rows,
                             std::vector<int32_t> stages = {}) {
        std::vector<UserContentsOpenData> table;
        for (size_t i = 0; i < rows.size(); ++i) {
            UserContentsOpenData row;
            row.ID = static_cast<int32_t>(i) + 1;
            // A stage list shorter than the rows is allowed: with two rows and stages {5}, the
            // first row opens at stage 5 and the second gets -1.
            row.StageID = i < stages.size() ? stages[i] : -1;
            row.Contents = rows[i].first;
            row.Param = rows[i].second;
            table.push_back(row);
        }
        // The whole table is replaced, not extended. A test that calls this again loses the spell
        // slot and symbol rows from SetUp unless it lists them too.
        UserDataBase::I().ReplaceRowsForTests(std::move(table));
    }

    void GiveTickets(int32_t ticketId, int32_t amount) {
        // The ticket table is optional and is created on the first call. The record made below
        // carries exactly the given amount; an earlier amount is not read or added to.
        if (!t->TicketInfo) t->TicketInfo.emplace();
        auto ticket = std::make_shared<qoDB::UserTicketInfo>();
        ticket->ticketId = ticketId;
        ticket->amount = amount;
        t->TicketInfo->Set(ticketId, ticket);
    }

    static std::string UnitsOf(const qoDB::UserDeckSlot& d) {
        std::string s;
        // Entries keep the deck's own order and each ends in a space, so units at 1 and 6 read
        // "1:1001 6:1002 ". An expected string needs that last space as well.
        for (const auto& u : d.Units) s += std::to_string(u->Pos) + ":" + std::to_string(u->UnitID) + " ";
        return s;
    }
    static std::string SkillsOf(const qoDB::UserDeckSlot& d) {
        std::string s;
        for (const auto& k : d.Skills) s += std::to_string(k->Pos) + ":" + std::to_string(k->SkillID) + " ";
        return s;
    }

    // The requests kept while the link is down, "event payload" each.
    std::vector<std::string> Emits() const {
        std::vector<std::string> out;
        // An emit without a payload is written as "null", which keeps the event name and the
        // payload two separate words in every entry.
        for (const auto& e : manager->savedEmits)
            out.push_back(e.ev + " " + (e.data ? e.data->Print() : "null"));
        return out;
    }
    // Feeds a server reply straight into the socket manager, so its handlers run without a
    // connection.
    void Recv(std::string_view ev, std::string_view json) { manager->Deliver(Reply(std::string(ev), json)); }

    UIFormation* Screen() const { return UIFormation::GetInst(); }
    // Opens the screen on a cached deck of the family, as the entry does, and lets it settle.
    UIFormation* OpenDeck(EUtil::BattleSlotMode mode, int32_t slot, std::shared_ptr<qoDB::ExtraBattleInfo> extra,
                          std::vector<std::pair<int32_t, int32_t>> units, int32_t aiId) {
        // The deck is cached before anything else because the lookup by mode and slot below has to
        // find it. It always carries CacheDeck's default spells and symbol.
        CacheDeck(mode, slot, std::move(units));
        UIFormation::SetActive(true);
        auto info = std::make_shared<qoDB::FormationInfo>();
        info->SlotMode = mode;
        info->Mode = FormationEntry::GetGameMode(mode, slot);
        // A null extra becomes an empty record, so tests of plain stages can pass nullptr and the
        // screen still receives an object.
        info->Extra = extra ? std::move(extra) : std::make_shared<qoDB::ExtraBattleInfo>();
        info->SlotNumber = slot;
        info->EnemyAiId = aiId;
        info->Slot = t->GetDeckSlot(mode, slot);
        Screen()->Initialize(info);
        Settle();
        return Screen();
    }
    // Gives the first card in the board slot, or null when the slot does not exist or holds no
    // card. The screen must be open, since Screen() is used unchecked.
    FormationDeckCard* BoardCard(int32_t pos) const {
        UIListItem_Slot* s = Screen()->GetSlot(pos);
        auto cards = s ? s->Cards() : std::vector<FormationDeckCard*>{};
        return cards.empty() ? nullptr : cards.front();
    }
    FormationDeckCard* SpellCard(int32_t pos) const {
        UIListItem_Slot* s = Screen()->GetSlotSkill(pos);
        auto cards = s ? s->Cards() : std::vector<FormationDeckCard*>{};
        return cards.empty() ? nullptr : cards.front();
    }
    // Lets the end-of-frame commits and the 0.05 s spell fill run.
    void Settle() { RunFrames(6); }

    // Borrowed from RPro, not owned; null until SetUp has built the player data.
    qoTables* t = nullptr;
    std::vector<FormationLinks::Start> starts;
    std::vector<std::string> requests;
    std::vector<std::string> toasts;
};
