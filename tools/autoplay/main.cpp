// marevia_autoplay [--game FOLDER] [--turns N] [--seed S] [--level L] [--commanders LIST]
//                  [--need-outcomes] [--record FILE] (--all [--part K/N] | ROW LEVEL)
// marevia_autoplay --check-records FILE...
//
// Plays shipped scenarios headless to their end (or N turns, 60 by default) and prints one
// line a play: code, difficulty, turns played, outcome, time. --all plays every playable
// scenario at each difficulty (or at level L only); --part K/N only the K-th of N equal
// shares of those plays. LIST names the commanders that play each of them: hunter (the
// default) and idle. --need-outcomes also asks that, among the plays made,
// missions of every objective kind were both won and lost; --record writes the objective
// kind and outcome of each play to FILE, and --check-records asks the same of the plays
// recorded in the files (the plays made in shares side by side). The exit status is 1 when
// an invariant broke or an outcome is missing, 2 on a bad command line.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay.h"

#ifndef MAREVIA_GAME_DIR
#define MAREVIA_GAME_DIR "game"
#endif

namespace {

int Usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s [--game FOLDER] [--turns N] [--seed S] [--level L] [--commanders hunter,idle] "
               "[--need-outcomes] (--all [--part K/N] | ROW LEVEL)\n",
               program);
  return 2;
}

bool ParseCommanders(const std::string& list, std::vector<Commander>& out) {
  out.clear();
  std::stringstream in(list);
  std::string name;
  while (std::getline(in, name, ',')) {
    if (name == "hunter") out.push_back(Commander::Hunter);
    else if (name == "idle") out.push_back(Commander::Idle);
    else return false;
  }
  return !out.empty();
}

using Outcomes = std::map<unsigned, std::set<std::string>>;  // objective kind -> won / lost

// Every objective kind that was played was both won and lost; the missing ones are printed.
int MissingOutcomes(const Outcomes& outcomes) {
  int missing = 0;
  for (const auto& [kind, words] : outcomes)
    for (const char* word : {"won", "lost"})
      if (!words.count(word)) {
        std::printf("no mission of objective kind %u was %s\n", kind, word);
        ++missing;
      }
  return missing;
}

int CheckRecords(int argc, char** argv, int first) {
  Outcomes outcomes;
  for (int i = first; i < argc; ++i) {
    std::ifstream in(argv[i]);
    if (!in) {
      std::printf("no record %s\n", argv[i]);
      return 1;
    }
    unsigned kind = 0;
    std::string word;
    while (in >> kind >> word) outcomes[kind].insert(word);
  }
  if (outcomes.empty()) {
    std::printf("no plays recorded\n");
    return 1;
  }
  return MissingOutcomes(outcomes) > 0 ? 1 : 0;
}

const char* NameOf(Commander c) {
  return c == Commander::Hunter ? "hunter" : "idle";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--check-records") return CheckRecords(argc, argv, 2);
  std::string game = MAREVIA_GAME_DIR;
  std::string record;
  int turns = 60, part = 1, parts = 1, onlyLevel = 0;
  unsigned seed = 1234;
  bool all = false, needOutcomes = false;
  std::vector<Commander> commanders{Commander::Hunter};
  std::vector<std::string> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--game" && hasValue) game = argv[++i];
    else if (a == "--turns" && hasValue) turns = std::atoi(argv[++i]);
    else if (a == "--seed" && hasValue) seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    else if (a == "--level" && hasValue) onlyLevel = std::atoi(argv[++i]);
    else if (a == "--record" && hasValue) record = argv[++i];
    else if (a == "--commanders" && hasValue) {
      if (!ParseCommanders(argv[++i], commanders)) return Usage(argv[0]);
    } else if (a == "--all") all = true;
    else if (a == "--need-outcomes") needOutcomes = true;
    else if (a == "--part" && hasValue) {
      if (std::sscanf(argv[++i], "%d/%d", &part, &parts) != 2 || parts < 1 || part < 1 || part > parts)
        return Usage(argv[0]);
    } else rest.push_back(a);
  }
  if (turns < 1 || turns > 1000 || onlyLevel < 0 || onlyLevel > 3) return Usage(argv[0]);
  if (all ? !rest.empty() : rest.size() != 2) return Usage(argv[0]);

  struct Play {
    unsigned row, level;
    Commander commander;
  };
  std::vector<Play> plays;
  try {
    if (all) {
      int k = 0;
      for (const auto& row : PlayableRows(game))
        for (unsigned level = 1; level <= 3; ++level) {
          if (onlyLevel != 0 && level != static_cast<unsigned>(onlyLevel)) continue;
          for (Commander c : commanders)
            if (k++ % parts == part - 1) plays.push_back({row.Number, level, c});
        }
    } else {
      const unsigned row = static_cast<unsigned>(std::atoi(rest[0].c_str()));
      const unsigned level = static_cast<unsigned>(std::atoi(rest[1].c_str()));
      if (level < 1 || level > 3) return Usage(argv[0]);
      for (Commander c : commanders) plays.push_back({row, level, c});
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }

  std::ofstream recorded;
  if (!record.empty()) {
    recorded.open(record, std::ios::trunc);
    if (!recorded) {
      std::fprintf(stderr, "cannot write %s\n", record.c_str());
      return 1;
    }
  }
  int broken = 0;
  Outcomes outcomes;
  double total = 0;
  for (const Play& p : plays) {
    const PlayResult r = PlayScenario(game, static_cast<u16>(p.row), static_cast<u8>(p.level), static_cast<u16>(turns),
                                      seed + p.row * 10 + p.level, p.commander);
    std::printf("%-6s %s\n", NameOf(p.commander), ResultLine(r).c_str());
    std::fflush(stdout);
    total += r.Seconds;
    if (!r.Fault.empty()) ++broken;
    outcomes[r.Objective].insert(OutcomeWord(r));
    if (recorded) recorded << unsigned{r.Objective} << ' ' << OutcomeWord(r) << '\n';
  }
  std::printf("%zu plays, %d broken, %.2f s\n", plays.size(), broken, total);
  const int missing = needOutcomes ? MissingOutcomes(outcomes) : 0;
  return broken > 0 || missing > 0 ? 1 : 0;
}
