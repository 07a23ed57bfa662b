// The game's fixed tables: roster, items, skills, monsters and troops.
#pragma once

struct DumpSink;

// Builds every master table once at start-up: the roster, the monsters and
// troops, the items, then the skills.
void build_master_tables();

// Copies each master table over its working table: monsters, items, skills,
// then the roster. The new-game reset calls it before setting its own values.
void copy_master_tables();

// Dump fields of the tables: money and the party.
void dump_db(DumpSink& sink);
