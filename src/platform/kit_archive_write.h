// Packs a folder (and its sub-folders) into a resource archive.
#pragma once
#include <cstdint>
#include <vector>

// Builds the archive bytes of everything under folder, scrambled with the key
// made from key_string (nullptr: the plain fall-back key); members are
// compressed when that makes them smaller and compress is true.
bool archive_build(const char* folder, const char* key_string, bool compress, std::vector<uint8_t>& out);
