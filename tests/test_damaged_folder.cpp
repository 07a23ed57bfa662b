// A damaged game folder: the real game (the replay tool, headless, and for
// the folders it refuses the program itself) started on a copy of the built
// folder with one thing broken. Each case names the
// message it must print on stderr and the exit status it must end with; the
// intact parts are linked, not copied.
#include <gtest/gtest.h>

#include <sys/stat.h>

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

}  // namespace
