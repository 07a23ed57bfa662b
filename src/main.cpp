// NOVARETH: the program. Its folders lie beside it; the options are in
// app/options.h (--help lists them).
#include "app/options.h"
#include "platform/kit.h"

int main(int argc, char** argv) {
  kit_select_backend(KIT_BACKEND_SDL);
  return start_game(argc, argv);
}
