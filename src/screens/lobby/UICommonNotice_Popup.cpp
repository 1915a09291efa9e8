/*
 * Shows a list of notices beside the page of the chosen one. Initalize makes a row for each notice
 * that has not ended and selects the first; a click on a row comes back through SelectDetail,
 * which marks that row and hands its notice to SetNoticeInfo. That method fills the page, moves
 * the text according to whether there is a picture, and remembers the notice for the detail
 * button. The notice reply reaches the board through the hook set in WireHooks.
 */
#include "screens/lobby/UICommonNotice_Popup.h"

#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "data/ReplayDownload.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "core/NetUtil.h"
#include "net/SocketRequests.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "state/MailNoticeRecords.h"
#include "state/NotifyManager.h"
#include "ui/framework/UILayout.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

using LobbyUi::Show;


// The width and the pitch of the rows. The panels are 6 lower than the pitch, 54 against 60, which
// leaves the gap between two rows.
constexpr int32_t kNoticeRowWidth = 320;
constexpr int32_t kNoticeRowHeight = 60;

// Builds both looks of a row, chosen and not chosen, on one button. SelectDetail switches between
// them through SetOnOff, so each look carries its own title label.
void BuildNoticeRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_CommonNotice>(root);
    auto* button = Build::Button(root, "btn_Select", "", kNoticeRowWidth, kNoticeRowHeight - 6);
    row->obj_CheckMark = Build::Child(button->gameObject(), "obj_CheckMark");
    row->obj_Background = Build::Child(button->gameObject(), "obj_Background");
    // Each look's panel under its title: the chosen notice stands out with its rim.
    Build::Sprite(row->obj_CheckMark.get(), "BG", "listitem_select", kNoticeRowWidth, kNoticeRowHeight - 6, 2);
    Build::Sprite(row->obj_Background.get(), "BG", "listitem_bg", kNoticeRowWidth, kNoticeRowHeight - 6, 2);
    row->label_TitleCheck = UILayout::FitLabel(Build::Label(row->obj_CheckMark.get(), "label_TitleCheck", "", 18),
                                               kNoticeRowWidth - 30, 24);
    row->label_TitleBackground = UILayout::FitLabel(
        Build::Label(row->obj_Background.get(), "label_TitleBackground", "", 18), kNoticeRowWidth - 30, 24);
    // The labels are raised to 3 because the panels of both looks are at 2 and would otherwise
    // compete with the text.
    row->label_TitleCheck->set_depth(3);
    row->label_TitleBackground->set_depth(3);
    // The popup is looked up at the click instead of being captured, because the template is built
    // without knowing its board. A click while no board is active does nothing.
    engine::ui::EventDelegate::Add(button->onClick, engine::ui::EventDelegate::Callback([row] {
                                       if (UICommonNotice_Popup::GetActive())
                                           UICommonNotice_Popup::GetInst()->SelectDetail(row);
                                   }));
}

// Lays out the board and stores the widgets that the methods below fill. The texts of the page
// stay empty until a notice is selected.
void BuildBoard(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UICommonNotice_Popup>(root, 700);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1100, 640, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_Notice_Board"), 28), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UICommonNotice_Popup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 500, frame.title.y, 0});
    // The notices at the left, the chosen one's page at the right on a panel of its own.
    Build::At(Build::Sprite(root, "ListBG", "list_bg", 360, 500, 1), {-340, frame.bodyTop.y - 250, 0});
    p->sv_CommonNotice = Build::At(Build::ScrollView(root, "sv_CommonNotice", 340, 480,
                                                     engine::ui::UIScrollView::Movement::Vertical, 701),
                                   {-340, frame.bodyTop.y - 250, 0});
    // The list is 480 high, so its top edge is at 240. Half a row less, 240 - 30 = 210, is the
    // centre of the first row, whose upper edge then meets that of the list.
    p->grid_CommonNoitce = Build::At(Build::Grid(p->sv_CommonNotice->gameObject(), "grid_CommonNoitce", kNoticeRowWidth,
                                                 kNoticeRowHeight, 1),
                                     {0, 240 - kNoticeRowHeight / 2, 0})
                               ->gameObject();
    Build::At(Build::Sprite(root, "PageBG", "list_bg", 660, 500, 1), {180, frame.bodyTop.y - 250, 0});
    p->label_Title = UILayout::FitLabel(Build::At(Build::Label(root, "label_Title", "", 24), {180, frame.bodyTop.y - 30, 0}), 620, 30);
    p->label_Time = Build::At(Build::Label(root, "label_Time", "", 16), {180, frame.bodyTop.y - 65, 0});
    // Lifts the two labels above the page's panel, which is at 1.
    for (auto* l : {p->label_Title.get(), p->label_Time.get()}) l->set_depth(2);
    // The picture over the text in the page's scrolling part; both hang from their top edge, so
    // the text takes the picture's place when a notice has none.
    p->sv_NoticeList = Build::At(Build::ScrollView(root, "sv_NoticeList", 640, 400,
                                                   engine::ui::UIScrollView::Movement::Vertical, 701),
                                 {180, frame.bodyTop.y - 290, 0});
    p->tex_Image = Build::At(Build::Texture(p->sv_NoticeList->gameObject(), "tex_Image", 560, 180, 2), {0, 190, 0});
    p->label_Desc = Build::At(Build::Label(p->sv_NoticeList->gameObject(), "label_Desc", "", 18, 600), {0, 0, 0});
    p->tex_Image->set_pivot(engine::ui::Pivot::Top);
    p->label_Desc->set_pivot(engine::ui::Pivot::Top);
    p->label_Desc->set_depth(2);
    // Kept as an object because SetNoticeInfo shows or hides the whole button, depending on
    // whether the notice has a target.
    p->obj_btnDetail = Build::At(Build::Button(root, "obj_btnDetail", qoLocalization::Get("Txt_Go"), p,
                                               &UICommonNotice_Popup::OnClick_Detail, 200, 54, 3),
                                 {180, frame.buttons.y, 0})
                           ->gameObject();
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UICommonNotice_Popup, BuildBoard);
TOV_UI_BUILTIN_TEMPLATE(ListItem_CommonNotice, UICommonNotice_Popup::kRowTemplate, BuildNoticeRow);

// Has to run before a notice reply arrives, since the reply code knows the board only through this
// hook.
void UICommonNotice_Popup::WireHooks() {
    SocketRequestHooks::Get().openNoticePopup = [](const Notices& notices) {
        // Checked before Inst() is called, so that an empty reply doesn't bring up an empty board.
        if (notices.empty()) return;
        if (UICommonNotice_Popup* p = Inst()) p->Initalize(notices);
    };
}

// The parts are joined as they are, with no slash put between them. The country path therefore has
// to bring its own separator, and ImageUrl is relative to that folder.
std::string UICommonNotice_Popup::ImageAddress(const qoDB::Notice& notice) {
    return NetUtil::szCDNUrl + "event/" + NetUtil::GetCountryPath() + notice.ImageUrl;
}

// Fills the board and selects the first live notice. If every notice has ended, no row is made and
// the page stays as it was.
void UICommonNotice_Popup::Initalize(const Notices& notices) {
    IsFullScreenPopup = true;
    CFunc::Link.IsLobbyBattlePause = true;
    if (notices.empty()) return;
    // Both places are read before the first SelectDetail below, because SetNoticeInfo moves the
    // text to the picture's place for a notice without one. Read afterwards, the text's own place
    // could be lost.
    if (label_Desc.get()) _posDesc = label_Desc->transform()->localPosition();
    if (tex_Image.get()) _posImage = tex_Image->transform()->localPosition();
    // Read once, so that all notices are judged by the same moment.
    const base::DateTime now = CFunc::Now();
    for (const auto& n : notices) {
        // Null entries and ended notices get no row; a notice that ends exactly now is still
        // listed.
        if (!n || n->EndDtm < now || !grid_CommonNoitce.get()) continue;
        GameObject* go = engine::Templates::Instantiate(kRowTemplate, grid_CommonNoitce->transform());
        // A missing template would fail for the remaining notices as well, so the loop ends after
        // one error in the log.
        if (!go) {
            Debug::LogError(std::string("UICommonNotice_Popup: no row template ") + kRowTemplate);
            break;
        }
        auto* row = go->GetComponent<UIListItem_CommonNotice>();
        row->Initalize(n);
        _items.emplace_back(row);
    }
    if (engine::ui::UIScrollView* sv = sv_CommonNotice.get()) sv->ResetPosition();
    // The grid puts the rows in place only now, after the last one was added.
    if (auto* g = grid_CommonNoitce.get() ? grid_CommonNoitce->GetComponent<engine::ui::UIGrid>() : nullptr) g->Reposition();
    if (!_items.empty()) SelectDetail(_items.front().get());
}

// Runs for a click and for the first selection alike. A null row is ignored and leaves the current
// page standing.
void UICommonNotice_Popup::SelectDetail(UIListItem_CommonNotice* row) {
    if (!row) return;
    // Every row is set, not just the old and the new one, so that exactly the chosen row ends up
    // marked whatever was marked before.
    for (auto& item : _items)
        if (UIListItem_CommonNotice* r = item.get()) r->SetOnOff(r == row);
    SetNoticeInfo(row->Data);
    // A long text is read from its beginning.
    if (engine::ui::UIScrollView* sv = sv_NoticeList.get()) sv->ResetPosition();
}

// The notice is remembered even if it is null, so the detail button can't follow the link of the
// one shown before. For a null notice the page itself isn't changed.
void UICommonNotice_Popup::SetNoticeInfo(const std::shared_ptr<qoDB::Notice>& notice) {
    _currentSelectNotice = notice;
    if (!notice) return;
    if (auto* l = label_Time.get()) l->set_text(notice->StartDtm.ToString());
    // Title and text go through the localization lookup, so the notice supplies keys here rather
    // than finished sentences.
    if (auto* l = label_Title.get()) l->set_text(qoLocalization::Get(notice->Title));
    if (auto* l = label_Desc.get()) l->set_text(qoLocalization::Get(notice->szDesc));
    Show(obj_btnDetail, !notice->Target.empty());
    if (notice->ImageUrl.empty()) {
        if (tex_Image.get()) tex_Image->gameObject()->SetActive(false);
        // With the picture hidden the text moves up into its place; the other branch sets it back
        // to _posDesc, as the previous notice may have had no picture.
        if (label_Desc.get()) label_Desc->transform()->set_localPosition(_posImage);
    } else {
        if (tex_Image.get()) {
            tex_Image->gameObject()->SetActive(true);
            tex_Image->transform()->set_localPosition(_posImage);
        }
        if (label_Desc.get()) label_Desc->transform()->set_localPosition(_posDesc);
        // The download is handed to a ReplayDownload found in the scene. Without one just the
        // picture is missing: the error names its address and the text still stands below the
        // picture's place.
        ReplayDownload* download = engine::Object::FindObjectOfType<ReplayDownload>();
        if (download)
            download->DownLoadPngHashed(ImageAddress(*notice), tex_Image);
        else
            Debug::LogError("UICommonNotice_Popup: no downloader for " + ImageAddress(*notice));
    }
    // Reached for each notice shown, the automatically selected first one included, so opening the
    // board with a live notice already counts as NewNotice_Click.
    CheckReadNotice_Reddot(0);
}

void UICommonNotice_Popup::CheckReadNotice_Reddot(int32_t unused) {
    (void)unused;
    NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::NewNotice_Click, -1);
}

void UICommonNotice_Popup::OnClick_Detail() {
    // The button is hidden for a notice without a target, and the target is checked again here in
    // case nothing has been selected.
    if (_currentSelectNotice && !_currentSelectNotice->Target.empty())
        LobbyNavigation::GoTargetUrl(_currentSelectNotice->Target);
}

void UICommonNotice_Popup::OnClick_Exit() {
    SetActive(false);
}

// The references go first, so _items never points at rows that are being destroyed.
void UICommonNotice_Popup::OnDestroyAfter() {
    _items.clear();
    // Counts down from the last child, so the indexes still to come stay valid if a child leaves
    // the parent at once.
    if (GameObject* g = grid_CommonNoitce.get())
        for (int32_t i = g->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(g->transform()->GetChild(i)->gameObject());
}
