// Every menu screen with a party that fills it: six members and a reserve,
// long names, wounds and ailments, a full bag page, raised skills. Nothing
// may be drawn past the picture's right or bottom edge. With
// NOVARETH_SHOT_DIR set, each screen is also written there as a PNG (the
// pictures in docs/screenshots/ come from here and from the scenario).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/replay.h"
#include "core/frame.h"
#include "db/items.h"
#include "db/roster.h"
#include "harness.h"
#include "menu/menu.h"
#include "save_fixture.h"
#include "stats/growth.h"
#include "stats/stats.h"
#include "title/slots.h"

namespace {

// Key codes handed to kit_headless_set_key; each screen case lists its presses with these names.
constexpr int32_t Z = 44, X = 45, ESC = 1, UP = 200, DOWN = 208, LEFT = 203, RIGHT = 205;

// The state of one screen run, shared with on_frame through g_capture: each key in keys is pressed
// on an even frame, and after the last one the frame is checked once and recorded under shot.
struct Capture {
  std::vector<int32_t> keys;
  size_t frame = 0;
  std::string shot;
  std::vector<std::string> outside;  // draws past the edges
  bool captured = false;
};
// Points at the Capture of the run in progress, because on_frame ignores its void* argument; it is
// null between runs.
Capture* g_capture = nullptr;

// Reads the draw log and counts only KIT_OP_DRAW records aimed at screen_image. A draw is outside
// when its image's right or bottom edge passes the screen: an image 64 wide drawn at x1 =
// KIT_SCREEN_W - 60 ends 4 past the edge. Left and top edges are not checked.
void check_frame(Capture& c) {
  const KitDrawRecord* log = kit_draw_log();
  for (int32_t i = 0; i < kit_draw_log_count(); ++i) {
    const KitDrawRecord& r = log[i];
    if (r.op != KIT_OP_DRAW || r.target != screen_image) continue;
    const int32_t w = kit_image_width(r.handle), h = kit_image_height(r.handle);
    if (r.x1 + w > KIT_SCREEN_W || r.y1 + h > KIT_SCREEN_H)
      c.outside.push_back(std::to_string(r.x1) + "," + std::to_string(r.y1) + " " + std::to_string(w) + "x" +
                          std::to_string(h));
  }
  if (const char* dir = std::getenv("NOVARETH_SHOT_DIR"))
    write_png((std::string(dir) + "/" + c.shot + ".png").c_str(), kit_headless_frame(), KIT_SCREEN_W,
              KIT_SCREEN_H);
  c.captured = true;
}

// With two keys, last is 4: keys go down on frames 0 and 2, logging runs only on frame 3, and
// frame 4 checks what frame 3 drew. From frame 4 on Esc is held, and the window is closed 200
// frames later if the screen never returns.
void on_frame(void*) {
  Capture& c = *g_capture;
  const size_t last = 2 * c.keys.size();
  if (c.frame == last) check_frame(c);
  kit_log_enable(c.frame + 1 == last ? 1 : 0);
  kit_headless_release_all();
  if (c.frame < last) {
    if (c.frame % 2 == 0) kit_headless_set_key(c.keys[c.frame / 2], 1);
  } else {
    kit_headless_set_key(ESC, 1);
  }
  if (c.frame > last + 200) kit_headless_close_window();
  ++c.frame;
}

// Fills every screen: entries 2 to 8 join, and entry e is raised until its level reaches 3 + 4e
// (entry 8 goes to 35). Each item is added 1 + id % 15 times, so item 505 is added 11 times.
class MenuPictures : public SavedGame {
 protected:
  void SetUp() override {
    SavedGame::SetUp();
    for (int32_t e = 2; e <= 8; ++e) join_party(e, 1);
    for (int32_t e = 1; e <= 8; ++e)
      while (roster[e].level < 3 + 4 * e) gain_experience(e, roster[e].exp_to_next);
    full_recovery(0);
    roster[2].hp = 3;
    roster[3].ailment[1] = 1;
    roster[3].hp = 0;
    roster[4].ailment[3] = 1;
    roster[5].ailment[2] = 5;
    roster[1].skill_slot[1].skill_level = 10;
    roster[1].skill_slot[2].skill_level = 4;
    roster[1].alloc_vit = 12;
    roster[1].equip[EQUIP_BODY] = 431;
    roster[1].equip[EQUIP_ACCESSORY1] = 505;
    const int32_t items[] = {1, 2, 3, 11, 12, 13, 14, 61, 81, 121, 161, 181, 402, 431, 451, 471, 501, 505, 240};
    for (int32_t id : items)
      for (int32_t n = 0; n < 1 + id % 15; ++n) add_item(id, +1);
    money = 98765;
    roster_order[7] = 7;  // the reserve keeps its place after the gap
    save_slot(2);
  }
  // Hooks on_frame for the length of screen(), which returns once Esc has unwound it. Afterwards
  // the hook, logging, the global and the input are all reset, so the next case starts clean.
  Capture run(void (*screen)(), const char* shot, std::vector<int32_t> keys) {
    Capture c;
    c.keys = std::move(keys);
    c.shot = shot;
    g_capture = &c;
    reset_frame_input();
    return_to_title = 0;
    scene_no = SCENE_MENU;  // Esc counts outside the title only
    kit_set_frame_hook(on_frame, nullptr);
    screen();
    kit_set_frame_hook(nullptr, nullptr);
    kit_log_enable(0);
    g_capture = nullptr;
    return_to_title = 0;
    reset_frame_input();
    return c;
  }
};

TEST_F(MenuPictures, EveryScreenStaysInsideThePicture) {
  struct Case {
    void (*screen)();
    const char* shot;
    std::vector<int32_t> keys;
  };
  const Case cases[] = {
      {menu_scene, "full_menu", {RIGHT, DOWN}},
      {item_screen, "full_items", {Z, RIGHT}},
      {item_screen, "full_items_target", {Z, Z, RIGHT}},
      {skill_screen, "full_skills_members", {RIGHT}},
      {skill_screen, "full_skills_list", {Z, Z, Z, RIGHT, DOWN}},
      {skill_screen, "full_skills_target", {Z, Z, RIGHT, Z, Z}},
      {equipment_screen, "full_equipment_positions", {Z, DOWN, DOWN}},
      {equipment_screen, "full_equipment_candidates", {Z, Z}},
      {status_screen, "full_status", {RIGHT, RIGHT}},
      {formation_screen, "full_formation_arrange", {Z, Z, RIGHT}},
      {formation_screen, "full_formation_pick", {RIGHT, Z, Z, RIGHT, DOWN}},
      {status_enhancement_screen, "full_enhancement", {RIGHT, DOWN}},
      {save_screen, "full_save", {DOWN}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    Capture got = run(c.screen, c.shot, c.keys);
    // If captured is false, the screen ended before its last key, and frame shows how far it got.
    EXPECT_TRUE(got.captured) << got.frame << " frames";
    EXPECT_TRUE(got.outside.empty()) << got.outside.size() << " draws past the edge, first at "
                                     << (got.outside.empty() ? "" : got.outside[0]);
  }
}

}  // namespace
