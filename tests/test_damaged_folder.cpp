// A damaged game folder: the real game (the replay tool, headless, and for
// the folders it refuses the program itself) started on a copy of the built
// folder with one thing broken. Each case names the
// message it must print on stderr and the exit status it must end with; the
// intact parts are linked, not copied.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "field/map.h"
#include "fixtures.h"
#include "platform/kit_archive.h"
#include "platform/kit_archive_write.h"
#include "title/save_layout.h"

namespace fs = std::filesystem;

namespace {

const std::string kGame = NOVARETH_GAME_DIR;

void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A WAV header of any format with data bytes of a ramp; claim is what the
// data chunk says it holds.
std::vector<uint8_t> wav_of(uint32_t rate, int bits, uint32_t data_bytes, uint32_t claim) {
  std::vector<uint8_t> b = wav_bytes(0, 0);
  put32(b, 24, rate);
  b[34] = static_cast<uint8_t>(bits);
  b[32] = static_cast<uint8_t>(bits / 8);
  put32(b, 28, rate * static_cast<uint32_t>(bits / 8));
  put32(b, 40, claim);
  for (uint32_t i = 0; i < data_bytes; ++i) b.push_back(static_cast<uint8_t>(i * 7));
  put32(b, 4, static_cast<uint32_t>(b.size() - 8));
  return b;
}

// A copy of the built game folder in a temp folder: the program copied (it
// finds its folder from its own path), every resource folder linked.
class GameCopy {
 public:
  GameCopy() {
    dir_ = make_temp_game_dir();
    for (const char* sub : {"Data1", "Data2", "Data3", "Map"}) {
      fs::remove(dir_ + "/" + sub);
      fs::create_directory_symlink(kGame + "/" + sub, dir_ + "/" + sub);
    }
    fs::copy_file(kGame + "/novareth-replay", dir_ + "/novareth-replay");
    fs::copy_file(kGame + "/novareth", dir_ + "/novareth");
  }
  ~GameCopy() {
    chmod((dir_ + "/Save").c_str(), 0755);
    remove_tree(dir_);
  }
  const std::string& dir() const { return dir_; }
  // Makes a linked folder a real one (its files linked) so one file can change.
  void open_up(const std::string& sub) {
    const std::string p = dir_ + "/" + sub;
    if (!fs::is_symlink(p)) return;
    fs::remove(p);
    fs::create_directory(p);
    for (const auto& e : fs::directory_iterator(kGame + "/" + sub))
      fs::create_symlink(e.path(), p + "/" + e.path().filename().string());
  }
  void replace(const std::string& rel, const std::vector<uint8_t>& bytes) {
    open_up(rel.substr(0, rel.find('/')));
    fs::remove(dir_ + "/" + rel);
    write_file(dir_ + "/" + rel, bytes);
  }
  std::vector<uint8_t> original(const std::string& rel) const { return read_file(kGame + "/" + rel); }
  void remove(const std::string& rel) {
    if (rel.find('/') != std::string::npos) open_up(rel.substr(0, rel.find('/')));
    fs::remove(dir_ + "/" + rel);
  }
  void pack(const std::string& sub, const std::string& name) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(archive_build((kGame + "/" + sub).c_str(), ARCHIVE_KEY, true, bytes));
    write_file(dir_ + "/" + name, bytes);
  }

  // Runs the game under a replay script; returns the exit status and keeps
  // what it printed on stderr.
  int run(const std::string& script) {
    write_file(dir_ + "/script.txt", std::vector<uint8_t>(script.begin(), script.end()));
    return run_command("./novareth-replay script.txt");
  }
  // The program itself, on SDL's display-less video driver: for the folders
  // it refuses before its first frame.
  int run_program() { return run_command("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 ./novareth"); }
  int run_command(const std::string& program) {
    const std::string cmd = "cd " + dir_ + " && " + program + " > out.txt 2> err.txt";
    const int status = std::system(cmd.c_str());
    const std::vector<uint8_t> err = read_file(dir_ + "/err.txt");
    err_.assign(err.begin(), err.end());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  const std::string& err() const { return err_; }

 private:
  std::string dir_, err_;
};

// Waits on the title and takes its picture.
const char* const kTitle = "seed 1\nwait 5\nexpect scene 1\nshot title.png\n";
// A new game: the opening, then a walk left along the first house.
const char* const kWalk = "seed 3\nwait 3\npress Z\nfight\nwait 120\nexpect map 3\nhold LEFT 48\nhold DOWN 32\nshot walk.png\n";
// The same walk on ground the party cannot enter: it stays where it began.
const std::string kWalkBlocked = std::string(kWalk) + "expect x 63\nexpect y 25\n";

struct Case {
  const char* name;
  std::function<void(GameCopy&)> damage;
  const char* script;
  int status;
  const char* message;  // a line stderr must hold; "" for none at all
};

std::vector<uint8_t> cut(std::vector<uint8_t> v, size_t n) {
  v.resize(n);
  return v;
}

// Map 3 with every tile around the start of the walk set to huge codes.
std::vector<uint8_t> huge_tiles(std::vector<uint8_t> map) {
  for (int32_t y = 15; y < 40; ++y)
    for (int32_t x = 50; x < 70; ++x)
      put32(map, static_cast<size_t>(MAPFILE_TILE_OFFSET + 4 * (y * GRID_SIZE + x)), (x + y) % 2 ? INT_MAX : 0x80000000u);
  return map;
}

const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"intact", [](GameCopy&) {}, kTitle, 0, ""},
      {"missing Data1", [](GameCopy& g) { g.remove("Data1"); }, kTitle, EXIT_DAMAGED_FOLDER,
       "novareth: Data1/: missing (no folder and no Data1.dat)"},
      {"truncated font sheet",
       [](GameCopy& g) { g.replace("Data1/ZEPHRA_string.bmp", cut(g.original("Data1/ZEPHRA_string.bmp"), 3000)); },
       kTitle, EXIT_DAMAGED_FOLDER, "novareth: Data1/ZEPHRA_string.bmp: missing or damaged picture sheet; the game cannot be shown"},
      {"truncated face sheet",
       [](GameCopy& g) { g.replace("Data1/ZEPHRA_Face.bmp", cut(g.original("Data1/ZEPHRA_Face.bmp"), 5000)); }, kTitle, 0,
       "novareth: Data1/ZEPHRA_Face.bmp: missing or damaged picture sheet; its pictures stay blank"},
      {"INT32_MIN height",
       [](GameCopy& g) {
         std::vector<uint8_t> b = g.original("Data1/ZEPHRA_Object.bmp");
         put32(b, 22, 0x80000000u);
         g.replace("Data1/ZEPHRA_Object.bmp", b);
       },
       kWalk, 0, "novareth: Data1/ZEPHRA_Object.bmp: missing or damaged picture sheet"},
      {"header-only WAV", [](GameCopy& g) { g.replace("Data3/se06.wav", cut(g.original("Data3/se06.wav"), 44)); },
       kWalk, 0, "novareth: Data3/se06.wav: missing, empty or unreadable sound; the effect stays silent"},
      {"odd-rate WAV", [](GameCopy& g) { g.replace("Data3/se01.wav", wav_of(1, 16, 60000, 60000)); }, kTitle, 0,
       "novareth: Data3/se01.wav: missing, empty or unreadable sound"},
      {"huge-claim WAV", [](GameCopy& g) { g.replace("Data3/se02.wav", wav_of(22050, 16, 246, 3000000000u)); },
       kTitle, 0, ""},
      {"INT_MAX tiles", [](GameCopy& g) { g.replace("Map/MapData_003.dat", huge_tiles(g.original("Map/MapData_003.dat"))); },
       kWalkBlocked.c_str(), 0, ""},
      {"truncated archive beside the folder",
       [](GameCopy& g) {
         g.pack("Data1", "Data1.dat");
         const std::vector<uint8_t> a = read_file(g.dir() + "/Data1.dat");
         write_file(g.dir() + "/Data1.dat", cut(a, a.size() / 2));
       },
       kTitle, 0, "novareth: Data1.dat: damaged archive (the table lies outside the file (cut short?)); reading the folder Data1/ instead"},
      {"damaged archive table beside the folder",
       [](GameCopy& g) {
         g.pack("Data1", "Data1.dat");
         std::vector<uint8_t> a = read_file(g.dir() + "/Data1.dat");
         for (size_t i = a.size() - 600; i < a.size(); i += 5) a[i] ^= 0xA5;  // the directory and file records
         write_file(g.dir() + "/Data1.dat", a);
       },
       kTitle, 0, "; reading the folder Data1/ instead"},
      {"truncated archive and no folder",
       [](GameCopy& g) {
         g.pack("Data1", "Data1.dat");
         const std::vector<uint8_t> a = read_file(g.dir() + "/Data1.dat");
         write_file(g.dir() + "/Data1.dat", cut(a, a.size() - 100));
         g.remove("Data1");
       },
       kTitle, EXIT_DAMAGED_FOLDER, "and there is no folder Data1/ either"},
      {"missing Map", [](GameCopy& g) { g.remove("Map"); }, kTitle, EXIT_DAMAGED_FOLDER,
       "novareth: Map/: missing; the game cannot be played without its map files"},
      {"missing map 1", [](GameCopy& g) { g.remove("Map/MapData_001.dat"); }, kTitle, EXIT_DAMAGED_FOLDER,
       "novareth: Map/MapData_001.dat: missing or unreadable; the game cannot be played without it"},
      {"read-only Save",
       [](GameCopy& g) {
         write_file(g.dir() + "/Save/Save01.dat", std::vector<uint8_t>(4096, 0x42));
         chmod((g.dir() + "/Save").c_str(), 0555);
       },
       kWalk, 0, "novareth: Save/: read-only; games cannot be saved"},
  };
  return table;
}

TEST(DamagedFolder, EachCaseSaysWhatIsWrongAndEndsAsItShould) {
  for (const Case& c : cases()) {
    GameCopy g;
    c.damage(g);
    const int status = g.run(c.script);
    EXPECT_EQ(status, c.status) << c.name << "\n" << g.err();
    if (c.message[0])
      EXPECT_NE(g.err().find(c.message), std::string::npos) << c.name << "\n" << g.err();
    else
      EXPECT_EQ(g.err(), "") << c.name;
    // Every line the game printed names a file and says what is wrong.
    size_t at = 0;
    while (at < g.err().size()) {
      const size_t end = g.err().find('\n', at);
      EXPECT_EQ(g.err().compare(at, 10, "novareth: "), 0) << c.name << ": " << g.err().substr(at, end - at);
      at = end == std::string::npos ? g.err().size() : end + 1;
    }
    if (c.status != 0) {
      EXPECT_EQ(g.run_program(), c.status) << c.name << " (the program)\n" << g.err();
      EXPECT_NE(g.err().find(c.message), std::string::npos) << c.name << " (the program)\n" << g.err();
    }
    if (std::string(c.name) == "read-only Save")
      EXPECT_EQ(read_file(g.dir() + "/Save/Save01.dat"), std::vector<uint8_t>(4096, 0x42));
  }
}

// The game as shipped with its pictures packed: Data1.dat and no Data1/.
// Deleting the start-up's archive settings makes this fail.
TEST(DamagedFolder, ShippedStartUpReadsTheArchiveWithNoFolderBesideIt) {
  GameCopy plain;
  ASSERT_EQ(plain.run(kTitle), 0) << plain.err();
  for (const char* name : {"Data1.dat", "DATA1.DAT"}) {
    GameCopy packed;
    packed.pack("Data1", name);
    packed.remove("Data1");
    ASSERT_EQ(packed.run(kTitle), 0) << name << "\n" << packed.err();
    EXPECT_EQ(packed.err(), "") << name;
    EXPECT_EQ(read_file(packed.dir() + "/title.png"), read_file(plain.dir() + "/title.png")) << name;
  }
}

// A saved game laid out by hand from the slot layout: the heroine alone at
// a level, on a map and tile, with money, one item and story flag 1500.
std::vector<uint8_t> saved_slot(int32_t map, int32_t x, int32_t y, int32_t level, int32_t money) {
  std::vector<uint8_t> b(SAVE_FILE_SIZE, 0);
  put32(b, SAVE_FLAG, SAVED_MARK);
  put32(b, SAVE_LEADER, 1);
  put32(b, SAVE_LEADER_LEVEL, static_cast<uint32_t>(level));
  put32(b, SAVE_MAP_NUMBER, static_cast<uint32_t>(map));
  put32(b, SAVE_PARTY_X, static_cast<uint32_t>(x));
  put32(b, SAVE_PARTY_Y, static_cast<uint32_t>(y));
  put32(b, SAVE_PIXEL_X, static_cast<uint32_t>(16 * x));
  put32(b, SAVE_PIXEL_Y, static_cast<uint32_t>(16 * y));
  const size_t r = static_cast<size_t>(save_roster_base(1));
  put32(b, r + SR_JOINED, 1);
  put32(b, r + SR_LEVEL, static_cast<uint32_t>(level));
  put32(b, r + SR_HP, 30);
  put32(b, SAVE_ROSTER_ORDER, 1);
  put32(b, SAVE_PARTY + 4, 1);
  put32(b, SAVE_MONEY, static_cast<uint32_t>(money));
  put32(b, SAVE_BAG_ID, 131);
  put32(b, SAVE_BAG_COUNT, 2);
  put32(b, SAVE_STORY_FLAGS + 4 * (1500 - 1), 1);
  return b;
}

// Slot 1 with every id, count and place out of range.
std::vector<uint8_t> out_of_range_slot() {
  std::vector<uint8_t> b = saved_slot(77, -5, 100000, 500, -40);
  const size_t r = static_cast<size_t>(save_roster_base(1));
  put32(b, r + SR_HP, static_cast<uint32_t>(-7));
  put32(b, r + SR_EQUIP, 700);
  put32(b, r + SR_EQUIP + 8, 0x80000000u);
  put32(b, r + SR_LEARNED, 500);
  put32(b, r + SR_SKILL_LEVEL, 1000);
  put32(b, r + SR_ALLOC_STR, 5000);
  put32(b, SAVE_ROSTER_ORDER + 4, static_cast<uint32_t>(-3));
  put32(b, SAVE_ROSTER_ORDER + 8, 20);
  put32(b, SAVE_PARTY + 8, 99);
  put32(b, SAVE_PARTY + 12, 0xFFFFFFFFu);
  put32(b, SAVE_BAG_ID + 4, 9999);
  put32(b, SAVE_BAG_COUNT + 4, 3);
  put32(b, SAVE_BAG_COUNT, 99);
  put32(b, SAVE_SHIP_STATE, 7);
  put32(b, SAVE_AIRSHIP_STATE, 2);
  put32(b, SAVE_AIRSHIP_X, static_cast<uint32_t>(-1));
  put32(b, SAVE_DEBUG_ENABLED, 12345);
  return b;
}

struct SaveCase {
  const char* name;
  std::function<void(const std::string& slot)> damage;  // slot 1's path
  // After CONTINUE on slot 1: the lines to expect, or "" when the slot is
  // listed as empty (the title stays, and slot 2 loads instead).
  const char* loaded;
};

// Slot 2 holds a game on map 3; its place and money tell it apart.
const char* const kSlot2Loads = "expect scene 1\npress DOWN\npress Z\nwait 3\nexpect scene 2\nexpect map 3\n"
                                "expect x 62\nexpect y 25\nexpect money 500\n";

// Damaged slots: each is listed as empty and refused, or loaded with what it
// holds brought into range; the other slot loads as saved, the game runs
// on, nothing is printed and no slot file is changed.
TEST(DamagedFolder, DamagedSaveSlotsAreRefusedOrBroughtIntoRange) {
  const std::vector<uint8_t> good = saved_slot(4, 10, 12, 5, 77);
  const std::vector<SaveCase> table = {
      {"intact", [&](const std::string& p) { write_file(p, good); },
       "expect scene 2\nexpect map 4\nexpect x 10\nexpect y 12\nexpect money 77\nexpect party 1,0,0,0,0,0\n"},
      {"truncated slot", [&](const std::string& p) { write_file(p, cut(good, 30000)); }, ""},
      {"longer than a slot",
       [&](const std::string& p) {
         std::vector<uint8_t> b = good;
         b.resize(b.size() + 300, 0x5A);
         write_file(p, b);
       },
       "expect scene 2\nexpect map 4\nexpect x 10\nexpect y 12\nexpect money 77\n"},
      {"out-of-range ids", [&](const std::string& p) { write_file(p, out_of_range_slot()); },
       // The place falls back to where a new game starts, party and order
       // entries outside the roster are emptied, and the game plays on.
       "expect scene 2\nexpect map 2\nexpect x 63\nexpect y 25\nexpect money 0\nexpect ship 0\n"
       "expect airship 0\nexpect party 1,0,0,0,0,0\nexpect order 1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"},
      {"a directory", [](const std::string& p) { fs::create_directory(p); }, ""},
      // A named pipe: opening it would wait for a writer that never comes.
      {"a named pipe", [](const std::string& p) { mkfifo(p.c_str(), 0644); }, ""},
      // Unreadable: no read permission, or (for root, who reads anything) a
      // link that leads back to itself.
      {"unreadable",
       [&](const std::string& p) {
         if (geteuid() == 0) {
           fs::create_symlink("Save01.dat", p);
         } else {
           write_file(p, good);
           chmod(p.c_str(), 0);
         }
       },
       ""},
  };
  for (const SaveCase& c : table) {
    GameCopy g;
    const std::string slot1 = g.dir() + "/Save/Save01.dat", slot2 = g.dir() + "/Save/Save02.dat";
    const std::vector<uint8_t> second = saved_slot(3, 62, 25, 3, 500);
    write_file(slot2, second);
    c.damage(slot1);
    const bool regular = fs::is_regular_file(fs::symlink_status(slot1));
    const std::vector<uint8_t> first = regular && access(slot1.c_str(), R_OK) == 0 ? read_file(slot1) : std::vector<uint8_t>{};
    const std::string script =
        std::string("seed 1\nwait 5\npress DOWN\npress Z\nwait 2\nshot slots.png\npress Z\nwait 3\n") +
        (c.loaded[0] ? c.loaded : kSlot2Loads) + "hold LEFT 32\nwait 30\ndump\n";
    EXPECT_EQ(g.run(script), 0) << c.name << "\n" << g.err();
    EXPECT_EQ(g.err(), "") << c.name;
    EXPECT_EQ(read_file(slot2), second) << c.name;
    if (!first.empty()) EXPECT_EQ(read_file(slot1), first) << c.name;
    chmod(slot1.c_str(), 0644);
  }
}

}  // namespace
