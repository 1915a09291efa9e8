#include "screens/startup/StartupWiring.h"

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "core/PlatformServices.h"
#include "flow/StageManager.h"
#include "screens/startup/account/AccountScreens.h"
#include "screens/startup/startload/StartLoading.h"
#include "screens/startup/startload/UILoad.h"
#include "screens/startup/title/TitleLogin.h"
#include "screens/startup/title/UITitle.h"
#include "story/StreamVideo.h"
#include "story/UICutScene.h"
#include "story/engine/StoryFlow.h"
#include "ui/widgets/UnitIconWidgets.h"

namespace StartupScreens {

void WireHooks() {
    // The install-attribution events go to the one analytics client.
    StartLoadingHooks& start = StartLoadingHooks::Get();
    start.analytics = &PlatformServices::SetLogEvent;
    TitleLogin::loginLinks().analytics = &PlatformServices::SetLogEvent;

    // The first tutorial's skip on the download screen: its running story ends at once and its
    // staged battle is torn down before the title.
    start.cutSceneActive = [] { return Story::IsCutSceneOpen(); };
    start.skipFirstTutoAll = [] {
        if (Story::VNSceneManager* m = Story::VNSceneManager::scene_manager) m->SkipFirstTutoAll();
    };
    start.clearGameLogic = [] {
        if (StageManager* stage = Managers::IsInstance() ? Managers::CurrentStage() : nullptr) stage->ClearGameLogic();
    };

    // The intro video under the loading screen and the title.
    start.isVideoPlay = CFunc::IsVideoPlay;
    start.videoSkipBtnOn = [] {
        if (StreamVideo* v = StreamVideo::Get()) v->SkipBtn(true);
    };
    UITitle::links().videoPlayCloseV = [] {
        if (StreamVideo* v = StreamVideo::Get()) v->SetVideoOff();
    };
    StreamVideo::Screens& video = StreamVideo::screens();
    video.loadActive = [] { return UILoad::GetActive(); };
    video.setLoadActive = [](bool on) { UILoad::SetActive(on); };
    video.openTitle = [] { UITitle::SetActive(true); };

    // The account popups' portrait.
    AccountScreenHooks::Get().setPortraitIcon = [](engine::ui::UITexture* tex, int32_t portrait) {
        UnitIconWidgets::SetPortraitIcon(tex, portrait, false);
    };
}

}  // namespace StartupScreens
