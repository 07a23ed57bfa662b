// A headless game whose save slots live in a throwaway folder holding a
// copy of the five blank slot files the build ships.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixtures.h"
#include "harness.h"
#include "title/save_io.h"
#include "title/title.h"

class SavedGame : public testing::Test {
 protected:
  std::string dir;
  std::string slot_path(int slot) const { return dir + "/Save/Save0" + std::to_string(slot) + ".dat"; }
  void SetUp() override {
    start_headless();
    dir = make_temp_game_dir();
    for (int slot = 1; slot <= 5; ++slot)
      std::filesystem::copy_file(std::string(NOVARETH_BLANK_SAVES) + "/Save0" + std::to_string(slot) + ".dat",
                                 slot_path(slot), std::filesystem::copy_options::overwrite_existing);
    set_save_folder((dir + "/Save").c_str());
    reset_map_state();
    reset_game_state();
  }
  void TearDown() override {
    fail_slot_write_after(-1);
    set_save_folder(nullptr);
    remove_tree(dir);
    stop_headless();
  }
};
