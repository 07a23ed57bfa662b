// NOVARETH: the program. It takes no arguments; its folders lie beside it.
#include "app/app.h"
#include "platform/kit.h"

int main() {
  kit_select_backend(KIT_BACKEND_SDL);
  return run_game();
}
