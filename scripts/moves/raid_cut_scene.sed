# The include rewrite for the world raid's cut scene, which the real-time battle owns: sed -i -f THIS on every source that names it.
s#"story/cutscene/RaidCutScene\.h"#"battle/realtime/cutscene/RaidCutScene.h"#g
