// The source folders form layers: an include may point down, never back up.
// A folder that includes another folder which (directly or through others)
// includes it back makes a cycle, and the test names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

// Folder of src/ -> folders its files include (by the "folder/file.h" form).
Graph include_graph(const fs::path& src, std::vector<std::string>* third_party) {
  Graph g;
  const std::regex local(R"re(^\s*#\s*include\s*"([a-z_]+)/)re");
  const std::regex system(R"re(^\s*#\s*include\s*<(SDL|mpg123|png)[^>]*>)re");
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file()) continue;
    const fs::path rel = fs::relative(e.path(), src);
    if (rel.begin() == rel.end() || std::next(rel.begin()) == rel.end()) continue;  // main.cpp
    const std::string folder = rel.begin()->string();
    g[folder];
    std::ifstream in(e.path());
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
      if (std::regex_search(line, m, local) && m[1] != folder) g[folder].insert(m[1]);
      if (third_party && std::regex_search(line, m, system) && folder != "platform" &&
          !(folder == "app" && m[1] == "png"))
        third_party->push_back(rel.string() + ": " + line);
    }
  }
  return g;
}

bool reaches(const Graph& g, const std::string& from, const std::string& to, std::set<std::string>& seen,
             std::vector<std::string>& path) {
  if (from == to) return true;
  if (!seen.insert(from).second) return false;
  auto it = g.find(from);
  if (it == g.end()) return false;
  for (const std::string& next : it->second) {
    path.push_back(next);
    if (reaches(g, next, to, seen, path)) return true;
    path.pop_back();
  }
  return false;
}

// Every cycle through an edge a -> b, written "a -> b -> ... -> a".
std::vector<std::string> cycles(const Graph& g) {
  std::vector<std::string> out;
  for (const auto& [a, targets] : g)
    for (const std::string& b : targets) {
      std::set<std::string> seen;
      std::vector<std::string> path{b};
      if (reaches(g, b, a, seen, path)) {
        std::string s = a;
        for (const std::string& p : path) s += " -> " + p;
        out.push_back(s);
      }
    }
  return out;
}

TEST(Layers, NoSourceFolderIncludesItsOwnIncluder) {
  const Graph g = include_graph(fs::path(NOVARETH_SOURCE_DIR) / "src", nullptr);
  ASSERT_GE(g.size(), 10u);
  for (const std::string& c : cycles(g)) ADD_FAILURE() << "include cycle: " << c;
}

TEST(Layers, FindsACycleInAFixture) {
  // The check itself: a small graph with one cycle and one clean chain.
  const Graph g = {{"app", {"field"}}, {"field", {"events", "core"}}, {"events", {"field"}}, {"core", {}}};
  const std::vector<std::string> c = cycles(g);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0], "events -> field -> events");
  EXPECT_EQ(c[1], "field -> events -> field");
}

TEST(Layers, OnlyThePlatformLayerIncludesThePlatformLibraries) {
  std::vector<std::string> offending;
  include_graph(fs::path(NOVARETH_SOURCE_DIR) / "src", &offending);
  for (const std::string& o : offending) ADD_FAILURE() << o;
}

TEST(Layers, SharedServicesSitBelowEverySubsystem) {
  const Graph g = include_graph(fs::path(NOVARETH_SOURCE_DIR) / "src", nullptr);
  const std::set<std::string> below = {"platform", "core"};
  for (const std::string& low : below)
    for (const std::string& inc : g.at(low))
      EXPECT_TRUE(below.count(inc)) << low << " includes " << inc;
  EXPECT_TRUE(g.at("platform").empty()) << "the platform layer includes the game";
}

}  // namespace
