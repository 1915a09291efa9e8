# The include rewrite for the world raid's cut scene, now the real-time battle's own piece: sed -i -f THIS on every source that names it.
s#"story/cutscene/RaidCutScene\.h"#"battle/realtime/cutscene/RaidCutScene.h"#g
