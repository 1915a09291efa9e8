# The include rewrite for the loading screen's and the time manager's move below the scene flow: sed -i -f THIS on every source that names them.
s#"flow/sFade\.h"#"ui/widgets/sFade.h"#g
s#"flow/TimeManager\.h"#"state/TimeManager.h"#g
