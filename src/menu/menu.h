#pragma once
void menu_scene();
