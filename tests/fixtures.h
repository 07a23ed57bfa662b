// Small files made on the spot: a throwaway game folder with pictures and
// sounds whose contents the test chooses.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bmp.h"

// A fresh empty folder with Data1/ Data2/ Data3/ Map/ Save/ inside.
std::string make_temp_game_dir();
void remove_tree(const std::string& dir);

void write_file(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> read_file(const std::string& path);

// A 16-bit mono WAV of the given sample frames at 44.1 kHz, every sample set
// to value (so play positions and mixing are easy to follow).
std::vector<uint8_t> wav_bytes(int32_t frames, int16_t value);

// Encodes a canvas as the bytes of a 24-bit BMP.
std::vector<uint8_t> bmp24_bytes(const Canvas& c);
