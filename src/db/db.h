// The game's fixed tables: roster, items, skills, monsters and troops.
#pragma once

// Builds every master table once at start-up: the roster, the monsters and
// troops, the items, then the skills.
void build_master_tables();

// Copies each master table over its working table: monsters, items, skills,
// then the roster. The new-game reset calls it before setting its own values.
void copy_master_tables();
