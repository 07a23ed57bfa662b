// The closing credits: a column of names scrolling up until THE END.
#pragma once
#include <cstdint>

// 1 while the roll runs.
extern int32_t staff_roll_running;
// Runs until the window is closed or Esc returns to the title; returns 0.
int32_t staff_roll();
