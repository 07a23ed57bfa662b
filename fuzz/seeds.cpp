// novareth-fuzz-seeds GAME_DIR SOURCE_DIR OUT_DIR: the seed corpora of the
// fuzz targets, made from the game's own built files (pictures, sounds,
// maps, archives packed from them, compressed blocks, replay scripts) and a
// few small files in the other formats the loaders accept.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/frame.h"
#include "db/items.h"
#include "db/roster.h"
#include "events/replay_commands.h"
#include "field/field.h"
#include "field/map.h"
#include "fuzz_common.h"
#include "title/save_io.h"
#include "title/save_layout.h"
#include "title/slots.h"
#include "title/title.h"
#include "platform/kit_archive.h"
#include "platform/kit_archive_write.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> read_all(const fs::path& p) {
  std::vector<uint8_t> out;
  if (FILE* f = std::fopen(p.c_str(), "rb")) {
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
  }
  return out;
}

void write_all(const fs::path& p, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(p.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", p.c_str());
    std::exit(1);
  }
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

std::vector<uint8_t> head(std::vector<uint8_t> v, size_t n) {
  if (v.size() > n) v.resize(n);
  return v;
}

std::vector<uint8_t> prefixed(uint8_t first, const std::vector<uint8_t>& v) {
  std::vector<uint8_t> out{first};
  out.insert(out.end(), v.begin(), v.end());
  return out;
}

void put(std::vector<uint8_t>& b, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A WAV of the given format tag, channels, rate and bits with frames of a
// simple ramp.
std::vector<uint8_t> wav(int tag, int channels, uint32_t rate, int bits, uint32_t frames) {
  const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
  std::vector<uint8_t> b{'R', 'I', 'F', 'F'};
  put(b, 36 + frames * block, 4);
  for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(c));
  put(b, 16, 4);
  put(b, static_cast<uint32_t>(tag), 2);
  put(b, static_cast<uint32_t>(channels), 2);
  put(b, rate, 4);
  put(b, rate * block, 4);
  put(b, block, 2);
  put(b, static_cast<uint32_t>(bits), 2);
  for (char c : std::string("data")) b.push_back(static_cast<uint8_t>(c));
  put(b, frames * block, 4);
  for (uint32_t i = 0; i < frames * block; ++i) b.push_back(static_cast<uint8_t>(i * 37));
  return b;
}

std::vector<fs::path> files_in(const fs::path& dir, const std::string& ext) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// Saves the game as it stands through the game's own save code into a
// blank slot of work_dir and returns the slot's bytes.
std::vector<uint8_t> saved_game(const fs::path& work_dir) {
  const fs::path slot = work_dir / "Save01.dat";
  write_all(slot, std::vector<uint8_t>(SAVE_FILE_SIZE, 0));
  if (save_slot(1) != 0) {
    std::fprintf(stderr, "cannot save into %s\n", slot.c_str());
    std::exit(1);
  }
  return read_all(slot);
}

// A new game as the title prepares it.
void new_game() {
  reset_map_state();
  reset_game_state();
  scene_no = SCENE_FIELD;
}

// Slot files written by the game itself: a new game, a journey under way
// (members at several levels, equipment, skills, the bag, the spells' flag,
// the world map with the ship parked), a full party with a reserve; a blank
// slot; and the journey cut at the boundaries of its parts.
void save_seeds(const fs::path& game, const fs::path& out,
                const std::function<void(const std::string&, const std::vector<uint8_t>&)>& seed) {
  start_kit(game.c_str(), ARCHIVE_KEY);
  if (load_game_data() != 0) {
    std::fprintf(stderr, "the game folder %s cannot be played\n", game.c_str());
    std::exit(1);
  }
  const fs::path work = out / "save_work";
  fs::create_directories(work);
  set_save_folder(work.c_str());

  new_game();
  seed("new_game.sav", saved_game(work));

  new_game();
  replay_join(2, 12);
  replay_join(3, 8);
  replay_join(4, 31);
  replay_flag(102, 1);
  story_values[7] = 3;
  for (int32_t item : {1, 2, 5, 40, 131, 300})
    if (replay_give(item, item % 5 + 1) != 0) break;
  replay_money(12345);
  roster[2].equip[EQUIP_BODY] = 131;
  roster[3].alloc_str = 4;
  roster[3].alloc_luk = 2;
  roster[4].skill_slot[1].skill_level = 3;
  roster[4].ailment[2] = 5;
  replay_warp(1, 120, 140);
  map_state.ship_state = 1;
  map_state.ship_x = 121;
  map_state.ship_y = 140;
  const std::vector<uint8_t> journey = saved_game(work);
  seed("journey.sav", journey);
  for (int32_t cut : {SAVE_SPRITES + 24, SAVE_ROSTER, save_roster_base(4), SAVE_ROSTER_ORDER, SAVE_STORY_FLAGS,
                      SAVE_FILE_SIZE - 1})
    seed("journey_cut_" + std::to_string(cut) + ".sav", head(journey, static_cast<size_t>(cut)));

  new_game();
  for (int32_t e = 2; e <= 8; ++e) replay_join(e, 10 * e - 1);
  replay_warp(3, 10, 10);
  seed("full_party.sav", saved_game(work));

  seed("blank.sav", std::vector<uint8_t>(SAVE_FILE_SIZE, 0));
  fs::remove_all(work);
  set_save_folder(nullptr);
  kit_shutdown();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: novareth-fuzz-seeds GAME_DIR SOURCE_DIR OUT_DIR\n");
    return 2;
  }
  const fs::path game = argv[1], source = argv[2], out = argv[3];
  for (const char* t : {"archive", "decompress", "bmp", "wav", "mp3", "map", "replay", "save"})
    fs::create_directories(out / t);
  int count = 0;
  auto seed = [&](const char* target, const std::string& name, const std::vector<uint8_t>& bytes) {
    write_all(out / target / name, bytes);
    ++count;
  };

  // Pictures: every sheet small enough to mutate quickly, whole.
  for (const fs::path& p : files_in(game / "Data1", ".bmp"))
    if (fs::file_size(p) <= 300000) seed("bmp", p.filename().string(), read_all(p));

  // Sounds: the effects whole, the head of a track, and the other formats.
  for (const fs::path& p : files_in(game / "Data3", ".wav")) seed("wav", p.filename().string(), read_all(p));
  const std::vector<fs::path> tracks = files_in(game / "Data2", ".wav");
  if (!tracks.empty()) seed("wav", "track_head.wav", head(read_all(tracks.front()), 60000));
  seed("wav", "u8_22050_mono.wav", wav(1, 1, 22050, 8, 300));
  seed("wav", "s16_48000_stereo.wav", wav(1, 2, 48000, 16, 300));
  seed("wav", "s16_44100_stereo.wav", wav(1, 2, 44100, 16, 300));
  seed("wav", "f32_32000_mono.wav", wav(3, 1, 32000, 32, 200));
  seed("wav", "header_only.wav", wav(1, 1, 44100, 16, 0));
  for (const fs::path& p : files_in(game / "Data2", ".mp3")) {
    const std::vector<uint8_t> bytes = read_all(p);
    seed("mp3", p.stem().string() + "_16k.mp3", head(bytes, 16384));
    seed("mp3", p.stem().string() + "_64k.mp3", head(bytes, 65536));
  }

  // Maps: the attribute file whole, the zones and first rows of a few places.
  const std::vector<fs::path> maps = files_in(game / "Map", ".dat");
  for (size_t i = 0; i < maps.size(); ++i) {
    const std::vector<uint8_t> bytes = read_all(maps[i]);
    if (maps[i].filename() == "MapData_000.dat")
      seed("map", "attributes", prefixed(0, bytes));
    else if (i % 8 == 1)
      seed("map", maps[i].stem().string(), prefixed(1, head(bytes, 120000)));
  }

  // Archives: a small folder of the game's files packed in every version,
  // stored and compressed, with the game's key and the fall-back key.
  const fs::path folder = out / "archive_src";
  fs::create_directories(folder / "sub");
  write_all(folder / "ZEPHRA_string.bmp", read_all(game / "Data1" / "ZEPHRA_string.bmp"));
  write_all(folder / "se01.wav", head(read_all(game / "Data3" / "se01.wav"), 4000));
  write_all(folder / "sub" / "Blue.bmp", head(read_all(game / "Data1" / "ZEPHRA_effect_moddead.bmp"), 3000));
  write_all(folder / "\x83\x41.bmp", std::vector<uint8_t>(40, 7));
  for (int32_t version = 0; version <= ARCHIVE_MAX_VERSION; ++version)
    for (int packed = 0; packed < 2; ++packed) {
      std::vector<uint8_t> bytes;
      if (archive_build(folder.c_str(), ARCHIVE_KEY, packed != 0, bytes, version))
        seed("archive", "v" + std::to_string(version) + (packed ? "_packed" : "_stored") + ".dat", bytes);
    }
  std::vector<uint8_t> plain;
  if (archive_build(folder.c_str(), nullptr, true, plain)) seed("archive", "fallback_key.dat", plain);
  fs::remove_all(folder);

  // Compressed blocks of small files, and the files for the round trip.
  int blocks = 0;
  for (const fs::path& p : files_in(game / "Data1", ".bmp")) {
    if (fs::file_size(p) > 70000 || blocks >= 6) continue;
    const std::vector<uint8_t> bytes = read_all(p);
    std::vector<uint8_t> block;
    archive_compress(bytes.data(), bytes.size(), block);
    seed("decompress", "block_" + p.stem().string(), prefixed(0, block));
    seed("decompress", "trip_" + p.stem().string(), prefixed(1, head(bytes, 20000)));
    ++blocks;
  }

  // Replay scripts: the end-to-end scenarios.
  for (const fs::path& p : files_in(source / "tests" / "scenarios", ".txt"))
    seed("replay", p.filename().string(), read_all(p));

  save_seeds(game, out, [&](const std::string& name, const std::vector<uint8_t>& bytes) { seed("save", name, bytes); });

  std::printf("%d seeds in %s\n", count, out.c_str());
  return 0;
}
