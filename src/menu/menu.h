// The field menu and its screens: items, skills, equipment, status, party
// formation, status enhancement and saving. Each screen is a frame loop run
// inside the menu scene; each returns on its own exit, on Esc (after
// return_to_title became 1) or when the window is closed.
#pragma once
#include <cstdint>

struct DumpSink;

// Scene 3: the member panels, the money and the command grid.
void menu_scene();

void item_screen();
void skill_screen();
void equipment_screen();
void status_screen();
void formation_screen();
void status_enhancement_screen();
void save_screen();

// Panels shared between screens.
// The summary of the member at roster_order position 1..6 (nothing for an
// empty position).
void draw_member_panel(int32_t position, int32_t x, int32_t y);
// The menu's own layout: the three windows, the six member panels and the
// money; the item and skill screens draw their target choice on it.
void draw_menu_layout();
void draw_equip_stats_panel(int32_t entry);
void draw_equip_positions_panel(int32_t entry);
void draw_status_page(int32_t entry);
void draw_enhancement_panel(int32_t entry);

// Dump fields: `menu` (screen:mode:row:column of the screen shown, "-"
// outside the menu), `order` (roster_order 1..19) and `roster` (per joined
// entry: entry:level:exp:next:hp:mp:status points:skill points:equipment
// 1..6 separated by "/":spent points STR..LUK separated by "/"; entries
// separated by ";").
void dump_menu(DumpSink& sink);
