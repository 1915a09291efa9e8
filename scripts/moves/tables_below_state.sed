# The include rewrite for the records the tables read moving under them and the item helpers moving to the state: sed -i -f THIS on every source that names them.
s#"state/RecordFields.h"#"data/RecordFields.h"#
s#"core/CFunc_Items.h"#"state/CFunc_Items.h"#
