# The include rewrite for the sound manager's, the sound players' and the global helpers' sound part's move to src/sound: sed -i -f THIS on every source that names them.
s#"flow/SoundManager\.h"#"sound/SoundManager.h"#g
s#"core/qoPlaySound\.h"#"sound/qoPlaySound.h"#g
