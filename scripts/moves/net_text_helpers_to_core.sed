# The include rewrite for the server addresses and paths (NetUtil) and the payload redaction for log lines (NetLog) moving from src/net to the global helpers in src/core: sed -i -f THIS on every source that names them.
s#"net/NetUtil\.h"#"core/NetUtil.h"#g
s#"net/NetLog\.h"#"core/NetLog.h"#g
