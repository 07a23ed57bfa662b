// The field menu; until its screens exist it returns to the field at once.
#include "menu/menu.h"

#include "core/frame.h"

void menu_scene() { scene_no = SCENE_FIELD; }
