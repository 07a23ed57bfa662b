// Packs a folder (and its sub-folders) into a resource archive.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/kit_archive.h"

// Builds the archive bytes of everything under folder, scrambled with the key
// made from key_string (nullptr: the plain fall-back key); members are
// compressed when that makes them smaller and compress is true.
// version 0..4 chooses the layout (24-byte header below 4; 40-byte file
// records and no compression below 2).
bool archive_build(const char* folder, const char* key_string, bool compress, std::vector<uint8_t>& out,
                   int32_t version = ARCHIVE_MAX_VERSION);
