# The include rewrite for the managers', stage manager's and scene flow's move to src/flow, the free battle's helpers' to src/battle/realtime/frame and the top banner's to src/ui/widgets: sed -i -f THIS on every source that names them.
s#"core/Managers\.h"#"flow/Managers.h"#g
s#"core/StageManager\.h"#"flow/StageManager.h"#g
s#"core/StageManager_BattleEnd\.h"#"flow/StageManager_BattleEnd.h"#g
s#"core/SceneFade\.h"#"flow/SceneFade.h"#g
s#"core/SceneLoading\.h"#"flow/SceneLoading.h"#g
s#"core/Loading\.h"#"flow/Loading.h"#g
s#"core/TimeManager\.h"#"flow/TimeManager.h"#g
s#"core/SoundManager\.h"#"flow/SoundManager.h"#g
s#"core/BattleCompletion\.h"#"flow/BattleCompletion.h"#g
s#"core/SplashLogo\.h"#"flow/SplashLogo.h"#g
s#"core/sFade\.h"#"flow/sFade.h"#g
s#"core/CFunc_FreeBattle\.h"#"battle/realtime/frame/CFunc_FreeBattle.h"#g
s#"core/GlobalNotice\.h"#"ui/widgets/GlobalNotice.h"#g
