// Helpers for tests that run the game headless.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/kit.h"

// Starts the kit headless with the built game folder and loads every table
// and picture, as start-up does, without entering the scene loop.
void start_headless();
void stop_headless();

// Runs the whole game (run_game) headless. After each presented frame the
// step function gets the number of frames presented so far and sets the
// keys for the next frame with kit_headless_set_key; returning false closes
// the window. Returns run_game's exit code.
int32_t run_game_driven(const std::function<bool(int64_t frame)>& step);

// Holds exactly these scan codes for the next frame.
void hold_keys(std::initializer_list<int32_t> scan_codes);
