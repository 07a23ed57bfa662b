// Small helpers for the slot files: where they are, and 32-bit
// little-endian values read from a slot's bytes or written at an offset.
#pragma once
#include <cstdint>
#include <cstdio>

// The folder of the slot files is "Save" beside the program. Tests and the
// replay tool may point it elsewhere (nullptr or "" restores the default).
void set_save_folder(const char* dir);
// Path of slot 1..5 ("…/Save/Save01.dat"); 0 on success.
int32_t slot_file_path(int32_t slot, char* out, int32_t out_size);
// Opens a slot file for reading, only when it is a plain file: a pipe or a
// device in the slot's place would block the title, which reads the slots
// every frame. nullptr when it is missing, not a plain file or unreadable.
FILE* open_slot_for_reading(const char* path);

// A signed 32-bit little-endian value at a byte offset of a slot's bytes.
int32_t get_le32(const uint8_t* bytes, int32_t offset);

// Writes slot values into an open file; the first failure is remembered and
// every later write is skipped. Values written in ascending offsets follow
// each other without a seek.
struct SlotWriter {
  FILE* file;
  int32_t failed;
  int32_t position;  // where the file stands, -1 unknown
};
void put_le32(SlotWriter& w, int32_t offset, int32_t value);

// Test hook: the n-th write from now fails (as a full disk would); -1 never.
void fail_slot_write_after(int32_t writes);
