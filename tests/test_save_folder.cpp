// Where a player's saves and screenshots go: beside the program when its
// folder can be written (a build folder), else the user's data folder (an
// installed game).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixtures.h"
#include "harness.h"
#include "platform/kit.h"
#include "title/save_io.h"
#include "title/save_layout.h"
#include "title/slots.h"

namespace {

std::string chosen(const std::string& game, const char* xdg, const char* home) {
  char out[1024];
  EXPECT_EQ(kit_choose_data_dir(game.c_str(), xdg, home, out, sizeof out), 0);
  return out;
}

TEST(SaveFolder, WritableGameFolderKeepsItsOwnReadOnlyOneUsesTheUsersFolder) {
  const std::string game = make_temp_game_dir();
  struct Case {
    const char* xdg;
    const char* home;
    bool read_only;
    std::string want;
  };
  const Case cases[] = {
      {"/x/data", "/x/home", false, game},
      {nullptr, nullptr, false, game},
      {"/x/data", "/x/home", true, "/x/data/novareth"},
      {"", "/x/home", true, "/x/home/.local/share/novareth"},
      {"relative/path", "/x/home", true, "/x/home/.local/share/novareth"},  // not absolute: ignored
      {nullptr, nullptr, true, game},  // nowhere else to go
  };
  for (const Case& c : cases) {
    chmod(game.c_str(), c.read_only ? 0555 : 0755);
    EXPECT_EQ(chosen(game, c.xdg, c.home), c.want) << (c.xdg ? c.xdg : "(no xdg)") << " read-only " << c.read_only;
  }
  // A folder that does not exist cannot take a file either.
  EXPECT_EQ(chosen(game + "/nothing", "/x/data", nullptr), "/x/data/novareth");
  chmod(game.c_str(), 0755);
  remove_tree(game);
}

// An installed game (its folder read-only, even to root) saves into
// $XDG_DATA_HOME/novareth/Save, which starts as a copy of its blank slots;
// the game folder's own slots are never written.
TEST(SaveFolder, AnInstalledGameSavesIntoTheUsersDataFolder) {
  start_headless();
  const std::string game = make_temp_game_dir();
  const std::string data = make_temp_game_dir();
  for (int slot = 1; slot <= 5; ++slot)
    std::filesystem::copy_file(std::string(NOVARETH_BLANK_SAVES) + "/Save0" + std::to_string(slot) + ".dat",
                               game + "/Save/Save0" + std::to_string(slot) + ".dat");
  // A slot the player already has is not replaced by a blank one.
  std::filesystem::create_directories(data + "/novareth/Save");
  write_file(data + "/novareth/Save/Save02.dat", std::vector<uint8_t>(SAVE_FILE_SIZE, 7));
  const std::vector<uint8_t> blank = read_file(game + "/Save/Save01.dat");
  chmod((game + "/Save").c_str(), 0555);
  chmod(game.c_str(), 0555);
  const char* old_xdg = std::getenv("XDG_DATA_HOME");
  const std::string keep_xdg = old_xdg ? old_xdg : "";
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  kit_set_base_dir(game.c_str());
  set_save_folder(nullptr);

  char path[1024];
  ASSERT_EQ(slot_file_path(1, path, sizeof path), 0);
  EXPECT_EQ(std::string(path), data + "/novareth/Save/Save01.dat");
  EXPECT_EQ(read_file(data + "/novareth/Save/Save05.dat"), blank);
  EXPECT_EQ(read_file(data + "/novareth/Save/Save02.dat"), std::vector<uint8_t>(SAVE_FILE_SIZE, 7));
  EXPECT_EQ(save_slot(1), 0);
  const std::vector<uint8_t> saved = read_file(data + "/novareth/Save/Save01.dat");
  ASSERT_EQ(saved.size(), static_cast<size_t>(SAVE_FILE_SIZE));
  EXPECT_EQ(get_le32(saved.data(), SAVE_FLAG), SAVED_MARK);
  EXPECT_EQ(read_file(game + "/Save/Save01.dat"), blank);
  // Screenshots go beside those saves.
  ASSERT_EQ(kit_take_screenshot(), 0);
  EXPECT_EQ(std::string(kit_last_screenshot()).rfind(data + "/novareth/Screenshots/novareth-", 0), 0u)
      << kit_last_screenshot();

  kit_set_base_dir(NOVARETH_GAME_DIR);
  if (old_xdg)
    setenv("XDG_DATA_HOME", keep_xdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  chmod(game.c_str(), 0755);
  chmod((game + "/Save").c_str(), 0755);
  remove_tree(game);
  remove_tree(data);
  stop_headless();
}

}  // namespace
