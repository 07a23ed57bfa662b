// The field scene (walking the maps) arrives with the map files; until then
// the field simply hands back to the title.
#include "field/field.h"

#include "app/app.h"

void field_scene() { scene_no = SCENE_TITLE; }
