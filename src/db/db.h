// The game's fixed tables: roster, items, skills, monsters and troops.
#pragma once

// Builds every master table once at start-up: the roster, the monsters and
// troops, the items, then the skills.
void build_master_tables();
