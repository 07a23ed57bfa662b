#pragma once
void title_scene();
