#pragma once
void field_scene();
