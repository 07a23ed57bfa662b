// novareth-replay SCRIPT: the game on the headless backend, driven by a script.
#include <cstdio>

#include "app/replay.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: novareth-replay SCRIPT\n");
    return 2;
  }
  if (replay_load(argv[1], stderr) != 0) return 2;
  return replay_run(stdout);
}
