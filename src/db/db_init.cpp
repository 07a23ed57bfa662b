#include "db/db.h"

void build_master_tables() {}
