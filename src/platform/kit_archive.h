// Resource archives: a resource folder such as Data1 may be shipped as one
// scrambled, optionally compressed file Data1.dat beside it. The format is
// shared by the reader in the platform layer and the packer tool.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

constexpr uint16_t ARCHIVE_MAGIC = 0x5844;
constexpr int32_t ARCHIVE_MAX_VERSION = 4;
constexpr int32_t ARCHIVE_MAX_OPEN = 512;
constexpr uint32_t ARCHIVE_UNCOMPRESSED = 0xFFFFFFFFu;
constexpr uint32_t ARCHIVE_DIR_ATTR = 0x10;
constexpr uint32_t ARCHIVE_NO_PARENT = 0xFFFFFFFFu;
constexpr int32_t ARCHIVE_KEY_SIZE = 12;

// The 12 scrambling bytes made from a key string (nullptr or "" for none).
void archive_make_key(const char* key_string, uint8_t key[ARCHIVE_KEY_SIZE]);
// The fixed second key tried when the first does not reveal the magic.
void archive_fallback_key(uint8_t key[ARCHIVE_KEY_SIZE]);
// Scrambling is its own inverse: exclusive-or by absolute file offset.
void archive_scramble(uint8_t* data, size_t size, uint64_t file_offset, const uint8_t key[ARCHIVE_KEY_SIZE]);

// The search name of one path component: a..z upper-cased except inside
// double-byte characters, zero-padded to 4-byte units with at least one zero.
// Returns the number of 4-byte units; parity gets the byte sum.
int32_t archive_search_name(const char* name, size_t length, int32_t code_page, uint8_t* out,
                            size_t out_size, uint16_t* parity);

// Decompresses one block (9-byte header: size, block size, escape byte).
// Returns false for a block that is malformed or would run out of bounds.
bool archive_decompress(const uint8_t* block, size_t block_size, std::vector<uint8_t>& out);
// The packer's compressor; the output always decompresses to the input.
void archive_compress(const uint8_t* data, size_t size, std::vector<uint8_t>& out);

// Reads a resource by its path relative to the game folder: from an archive
// standing in for one of its folders when archive use is on, otherwise from
// the plain file. Returns false when it cannot be read. Sets *from_archive.
// With read_plain false a path that no archive serves is not read at all
// (the caller opens the plain file its own way).
bool kit_read_resource(const char* rel_path, std::vector<uint8_t>& out, bool* from_archive,
                       bool read_plain = true);
// Opens a resource to be read as it plays (music): the plain file, or the
// member of the archive standing in for its folder, read in place when it is
// stored as it is (compressed members are unpacked into memory first).
// nullptr when it cannot be opened; the caller closes it with fclose.
FILE* kit_open_resource(const char* rel_path, bool* from_archive);
// Whether the folder rel_folder (relative to the game folder, e.g. "Data1")
// is shipped as an archive, and whether that archive can be read: a refused
// one says why (a static text).
enum KitArchiveState : int32_t { KIT_ARCHIVE_NONE = 0, KIT_ARCHIVE_OK = 1, KIT_ARCHIVE_REFUSED = -1 };
int32_t kit_archive_state(const char* rel_folder, const char** why);
// Forgets every opened archive (shut-down and tests).
void kit_close_archives();
