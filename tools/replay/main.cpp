// novareth-replay SCRIPT: the game on the headless backend, driven by a script.
//
// NOVARETH_SAVE_DIR, when set, is the folder of the five slot files in place
// of the game's own Save/ (the test scenarios save into a copy of the blank
// slots there, so running them never touches a player's saved games). The
// game itself reads no environment variable.
#include <cstdio>
#include <cstdlib>

#include "app/replay.h"
#include "title/save_io.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: novareth-replay SCRIPT\n");
    return 2;
  }
  if (replay_load(argv[1], stderr) != 0) return 2;
  set_save_folder(std::getenv("NOVARETH_SAVE_DIR"));
  return replay_run(stdout);
}
