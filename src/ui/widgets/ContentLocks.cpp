/*
 * Decides from a table of opening rows and the player's next story stage which contents are open,
 * and tells the player what is still locked. A row counts as reached once its StageID is below the
 * next stage. ContentLocks picks the row, UIContentsLock shows that row's texts in a popup, and
 * LockComponent switches its locked and unlocked objects by the same answer. Clicks go the other
 * way: a locked button can ask for the popup and reports to the event delegate. LockComponents
 * applies such calls to a group.
 */
#include "ui/widgets/ContentLocks.h"

#include <string>

#include "base/EnumNames.h"
#include "data/StoryDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "state/StageFlow.h"
#include "data/ResourceLoader.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "core/CFunc.h"
#include "state/CFunc_Items.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;
using engine::ui::Build;
using EUtil::UserContents;

namespace {

// Returns a copy, and an empty list when the table is absent, so callers can loop without a null
// check.
std::vector<UserContentsOpenData> Rows() {
    const auto list = UserDataBase::I().UserContentsOpenDatabase();
    return list ? *list : std::vector<UserContentsOpenData>{};
}

void LogNoRow(UserContents content, std::string_view extra = {}) {
    Debug::LogError("[ShowContentsLock] data is null, Content : " + base::EnumToString(content) +
                    std::string(extra));
}



}  // namespace

// Without user info the result is 0, and since callers compare with a strict less-than, no row
// with a StageID of 0 or more then counts as reached.
int32_t ContentLocks::NextStage() {
    qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->nextNormalStoryPvEId : 0;
}

// Table order decides when a content has several rows. The row is returned by value because the
// list it came from ends with this call.
std::optional<UserContentsOpenData> ContentLocks::FirstRow(UserContents content) {
    for (const auto& row : Rows())
        if (row.Contents == content) return row;
    return std::nullopt;
}

// A content without a row is open, since nothing restricts it, while a kNeverParam row stays
// closed at any progress. The comparison is strict: with a next stage of 1000105, a row for
// 1000104 is open and one for 1000105 is still locked.
bool ContentLocks::IsContentOpen(UserContents content) {
    if (content == UserContents::NoContents) return false;
    const auto row = FirstRow(content);
    if (!row) return true;
    if (row->Param == kNeverParam) return false;
    return row->StageID < NextStage();
}

// Tests the row with the highest Param, the first of them on a tie. Unlike in IsContentOpen, a
// content without rows counts as closed here.
bool ContentLocks::IsLastParamContentOpen(UserContents content) {
    if (content == UserContents::NoContents) return false;
    std::optional<UserContentsOpenData> last;
    for (const auto& row : Rows())
        if (row.Contents == content && (!last || row.Param > last->Param)) last = row;
    return last && last->StageID < NextStage();
}

// Later matches overwrite earlier ones, so the result is the last reached row in table order,
// whatever its Param. It is empty when none is reached.
std::optional<UserContentsOpenData> ContentLocks::GetLastUserContentsOpenData(UserContents content) {
    std::optional<UserContentsOpenData> reached;
    const int32_t next = NextStage();
    for (const auto& row : Rows())
        if (row.Contents == content && row.StageID < next) reached = row;
    return reached;
}

namespace {
// "{kingdom}-{stage}": the stage number is the id's last two digits without a leading zero.
std::string StageText(int32_t kingdom, int32_t stageId) {
    // For kingdom 2, id 1000203 has '0' at position 5 and gives "2-3", while 1000212 gives "2-12".
    // An id of fewer than seven digits leaves the part after the dash empty.
    const std::string id = std::to_string(stageId);
    std::string stage;
    if (id.size() >= 7) stage = id[5] == '0' ? id.substr(6, 1) : id.substr(5, 2);
    return std::to_string(kingdom) + "-" + stage;
}
}  // namespace

std::string ContentLocks::GetContentsLockStage(const UserContentsOpenData& row) {
    return StageText(StoryDataBase::GetNormalStoryPvEtoKingdom(row.StageID), row.StageID);
}

// A result of 0 also stands for "no row found", so callers can't tell that from a row whose Param
// is 0.
int32_t ContentLocks::GetCurrentContentsParam(UserContents content, int32_t stageId) {
    const auto row = UserDataBase::GetUserContentsOpenDataByStage(content, stageId);
    return row ? row->Param : 0;
}

int32_t ContentLocks::GetBeforeContentsParam(UserContents content, int32_t stageId) {
    const auto row = UserDataBase::GetBeforeUserContentsOpenDataByStage(content, stageId);
    return row ? row->Param : 0;
}

std::string ContentLocks::GetContentsLockStageMinParamNextStage(UserContents content, int32_t param) {
    const auto row = UserDataBase::GetUserContentsOpenDataMin(content, param);
    if (!row) return {};
    // The lookup returns the kingdom and writes the following stage's id into next; both are
    // needed for the text, which names that stage and not the row's own.
    int32_t next = 0;
    const int32_t kingdom = StoryDataBase::GetNormalStoryPvENextStage(row->StageID, next);
    if (kingdom < 0) return {};  // the row's stage is the last one: no stage to name
    return qoLocalization::Format("Txt_Edit_Spell_NotEnough", StageText(kingdom, next));
}

std::string ContentLocks::GetContentsLockStage(UserContents content) {
    const auto row = FirstRow(content);
    if (!row) {
        LogNoRow(content);
        return {};
    }
    return GetContentsLockStage(*row);
}

void ContentLocks::ShowContentsLock(UserContents content) {
    const auto row = FirstRow(content);
    if (!row) {
        LogNoRow(content);
        return;
    }
    // Such a row opens at no stage, so a plain message replaces the popup that would name one.
    if (row->Param == kNeverParam) {
        UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES,
                                 qoLocalization::Get("Txt_Content_Play_Impossible"),
                                 EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    UIContentsLock::Init(*row);
}

// Looks for an exact Param instead of taking the content's first row. If none matches, the player
// still gets a general locked notice besides the logged error.
void ContentLocks::ShowContentsLock(UserContents content, int32_t param) {
    for (const auto& row : Rows()) {
        if (row.Contents == content && row.Param == param) {
            UIContentsLock::Init(row);
            return;
        }
    }
    UINotice_Popup::SetActive(true, qoLocalization::Get("Dat_Mode_Locked"));
    LogNoRow(content, "  Param : " + std::to_string(param));
}

// Same search, but the caller's text replaces the opening condition, and a miss is only logged,
// with nothing shown to the player.
void ContentLocks::ShowContentsLock(UserContents content, int32_t param, const std::string& text) {
    for (const auto& row : Rows()) {
        if (row.Contents == content && row.Param == param) {
            UIContentsLock::Init(row, text);
            return;
        }
    }
    LogNoRow(content, "  Param : " + std::to_string(param));
}

// ---- UIContentsLock ----------------------------------------------------------------------------------

namespace {

constexpr int32_t kBattleUILayer = 22;

void BuildContentsLock(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 900);
    // It opens over another screen: a dimmed window under its texts.
    UILayout::DimmedWindow(&root, 640, 400);
    auto* screen = root.AddComponent<UIContentsLock>();
    screen->label_Title = Build::At(Build::Label(root, "label_Title", "", 30), {0, 110, 0});
    screen->label_OpenDesc = Build::At(Build::Label(root, "label_OpenDesc", "", 24), {0, 40, 0});
    screen->label_Desc = Build::At(Build::Label(root, "label_Desc", "", 22), {0, -10, 0});
    Build::At(Build::Button(root, "btn_Exit", "OK", screen, &UIContentsLock::OnClick_Exit), {0, -120, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIContentsLock, BuildContentsLock);

void UIContentsLock::Init(const UserContentsOpenData& row) {
    UIContentsLock* screen = Inst();
    if (!screen) return;
    screen->Initialize(row);
    // Over the turn battle the popup renders with the battle's UI camera.
    if (engine::SceneManager::GetActiveScene().name() == "Battle_Amode")
        CFunc::ChangeLayerAllChild(screen->gameObject(), kBattleUILayer, true, true);
}

void UIContentsLock::Init(const UserContentsOpenData& row, const std::string& openText) {
    UIContentsLock* screen = Inst();
    if (!screen) return;
    // Initialize writes all three texts, so the replacement has to come after it or it would be
    // overwritten.
    screen->Initialize(row);
    SetText(screen->label_OpenDesc.get(), openText);
}

void UIContentsLock::Init(int32_t storyIndex) {
    if (UIContentsLock* screen = Inst()) screen->Initialize(storyIndex);
}

// Fills the popup without a table row: the texts are fixed keys, and only the story number,
// converted from storyIndex, varies.
void UIContentsLock::Initialize(int32_t storyIndex) {
    SetText(label_OpenDesc.get(),
            qoLocalization::FormatOrText(qoLocalization::Get("Txt_UserContentOpen_openDesc"),
                                         CFunc::GetMainStoryIndex(storyIndex)));
    SetText(label_Desc.get(), qoLocalization::Get("Txt_UserContentOpen_Desc_Tower"));
    SetText(label_Title.get(), qoLocalization::Get("Txt_UserContentOpen_Title_Tower"));
}

void UIContentsLock::Initialize(const UserContentsOpenData& row) {
    std::string openDesc = qoLocalization::Get(row.OpenDesc);
    // A table text that is no valid format makes Format throw before the assignment, so openDesc
    // keeps the unformatted text and the popup still opens with it.
    try {
        openDesc = base::CsFormat::Format(openDesc, ContentLocks::GetContentsLockStage(row));
    } catch (const std::exception& e) {
        Debug::LogError("UIContentsLock: the text of " + row.OpenDesc + " is no format: " + e.what());
    }
    SetText(label_OpenDesc.get(), openDesc);
    SetText(label_Desc.get(), qoLocalization::Get(row.Desc));
    SetText(label_Title.get(), qoLocalization::Get(row.Title));
}

void UIContentsLock::OnClick_Exit() {
    SetActive(false);
}

// ---- LockComponent --------------------------------------------------------------------------------------

void LockComponent::Awake() {
    // Existing click handlers are cleared first, so each button runs just the one added here.
    if (GameObject* locked = Lock.get()) {
        if (auto* button = locked->GetComponent<engine::ui::UIButton>()) {
            button->onClick.clear();
            button->onClick.push_back({this, &LockComponent::OnClick_Lock});
        }
    }
    engine::ui::UIButton* open = nullptr;
    if (GameObject* unlocked = UnLock.get()) open = unlocked->GetComponent<engine::ui::UIButton>();
    // When the UnLock object is unset or has no button, the button on this component's own object
    // takes the open click.
    if (!open) open = gameObject()->GetComponent<engine::ui::UIButton>();
    if (open) {
        open->onClick.clear();
        open->onClick.push_back({this, &LockComponent::OnClick_UnLock});
    }
}

void LockComponent::SetLock() {
    SetLockDetail(ContentLocks::IsContentOpen(Contents));
}

void LockComponent::SetLockDetail(bool isOpen) {
    if (isOpen) {
        Show(Lock.get(), false);
        // A coroutine needs an active object to run on; an inactive one gets its unlocked look at
        // once. Otherwise UnLock is hidden here and UnLockEffect shows it when it finishes.
        if (isEffectPlay && gameObject()->activeInHierarchy()) {
            Show(UnLock.get(), false);
            StartCoroutine(UnLockEffect());
        } else {
            Show(UnLock.get(), true);
        }
    } else {
        Show(Lock.get(), true);
        // With UnlockIsOff unset, the UnLock object keeps its current visibility alongside the
        // lock.
        if (UnlockIsOff) Show(UnLock.get(), false);
    }
}

// Plays the effect only when the next stage has changed and the content was recorded as closed.
// With 1000104 before and 1000105 now, an entry of false plays it; an entry of true or a missing
// one goes straight to the final Show, without any wait.
engine::Routine LockComponent::UnLockEffect() {
    StageFlow* stage = StageFlow::Current();
    qoTables* t = RPro::LT();
    const int32_t next = t && t->Userinfo ? t->Userinfo->nextNormalStoryPvEId : -1;
    bool newlyOpen = false;
    if (stage && stage->beforeClearNormalStoryPvEId != -1 && stage->beforeClearNormalStoryPvEId != next &&
        stage->ContectOpenDic) {
        const auto it = stage->ContectOpenDic->find(Contents);
        newlyOpen = it != stage->ContectOpenDic->end() && !it->second;
    }
    if (newlyOpen) {
        co_await engine::WaitForSeconds{effectStartWait};
        // A failed load costs only the effect: the second wait and the final Show still run.
        if (GameObject* fx = ResourceLoader::LoadInst("direction", effectResourceName)) {
            if (engine::Transform* at = Fx_UnLockEffectPosition.get()) fx->transform()->SetParent(at, false);
            // The local transform is reset after parenting, so the effect sits exactly on its
            // anchor whatever offset its template had.
            fx->transform()->set_localPosition(engine::Vector3::zero());
            fx->transform()->set_localScale(engine::Vector3::one());
            fx->transform()->set_localRotation(engine::Quaternion::identity());
        }
        co_await engine::WaitForSeconds{effectEndWait};
    }
    Show(UnLock.get(), true);
}

// ShowUnLock governs only the popup; the delegate hears of the click either way.
void LockComponent::OnClick_Lock() {
    if (ShowUnLock) ContentLocks::ShowContentsLock(Contents);
    if (Ev) Ev->OnClick_LockContents(Contents);
}

void LockComponent::OnClick_UnLock() {
    if (Ev) Ev->OnClick_UnLockContents(Contents);
}

// ---- LockComponents ---------------------------------------------------------------------------------------

void LockComponents::SetLockAll() {
    for (const auto& c : Components)
        if (LockComponent* lock = c.get()) lock->SetLock();
}

// Applies the caller's state to each component of that content without consulting the table, so it
// can differ from what SetLockAll would show.
void LockComponents::SetLock(UserContents content, bool isOpen) {
    for (const auto& c : Components)
        if (LockComponent* lock = c.get(); lock && lock->Contents == content) lock->SetLockDetail(isOpen);
}

// Several components may share a content; the first in list order is returned, or null when none
// matches.
LockComponent* LockComponents::GetLockComponent(UserContents content) const {
    for (const auto& c : Components)
        if (LockComponent* lock = c.get(); lock && lock->Contents == content) return lock;
    return nullptr;
}

// Passing null turns forwarding off, since the click methods test Ev before calling it. Components
// added to the list later need another call.
void LockComponents::SetEventDelegate(LockEventDelegate* ev) {
    for (const auto& c : Components)
        if (LockComponent* lock = c.get()) lock->Ev = ev;
}
