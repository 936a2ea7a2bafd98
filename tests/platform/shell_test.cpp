#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/paths.h"
#include "platform/mail.h"
#include "platform/messagebox.h"
#include "platform/shell.h"

namespace {

namespace fs = std::filesystem;

// Opening a document: a web address goes to the opener as it is, a file only when it is
// there; whatever cannot be opened is said, naming the document and why.
TEST(Shell, OpeningSaysWhyWhenItCannot) {
  const fs::path folder = fs::temp_directory_path() / ("marevia-shell-" + std::to_string(getpid()));
  fs::create_directories(folder / "help");
  const std::string page = (folder / "help" / "help.htm").string();
  std::ofstream(page) << "<html></html>";
  const std::string gone = (folder / "help" / "gone.htm").string();
  const std::string loop = (folder / "help" / "loop.htm").string();
  fs::create_symlink(loop, loop);

  struct Case {
    const char* what;
    std::string target;
    bool openerStarts;
    bool opened;       // the opener was asked
    std::string said;  // the start of the message box, "" for none
  };
  const std::vector<Case> cases = {
      {"a page that is there", page, true, true, ""},
      {"a page that is there, no opener", page, false, true, "No program was found to open the help page " + page},
      {"a page that is not there", gone, true, false, "The help page " + gone + " is missing."},
      {"a folder is no page", folder.string(), true, false, "The help page " + folder.string() + " is not a file."},
      {"a page that cannot be looked at", loop, true, false,
       "The help page " + loop + " cannot be read (Too many levels of symbolic links)."},
      {"a web address, never looked for on disk", "https://www.marevia.example/", true, true, ""},
      {"a web address, no opener", "https://www.marevia.example/", false, true,
       "No program was found to open the help page https://www.marevia.example/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> boxes, asked;
    InstallMessageBoxHook([&](const std::string& text) { boxes.push_back(text); });
    InstallOpenDocumentHook([&](const std::string& target) {
      asked.push_back(target);
      return c.openerStarts;
    });
    EXPECT_EQ(OpenOrSayWhy(c.target, "help page"), c.said.empty());
    EXPECT_EQ(asked, c.opened ? std::vector<std::string>{c.target} : std::vector<std::string>{});
    if (c.said.empty()) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].rfind(c.said, 0), 0u) << boxes[0];
    }
  }
  InstallOpenDocumentHook(nullptr);
  InstallMessageBoxHook(nullptr);

  // The help page is the game folder's.
  const std::string savedFolder = GameFolder;
  GameFolder = folder.string();
  EXPECT_EQ(fs::path(HelpPagePath()), fs::path(page));
  GameFolder = savedFolder;
  fs::remove_all(folder);
}

// The game ignores SIGXFSZ (a write past a file-size limit then fails with a message); the
// programs it starts must not inherit that, or a browser or mail program under the same
// limit would go on writing past it. Each fake program writes its own ignored-signal mask.
TEST(Shell, ProgramsTheGameStartsTakeTheFileSizeSignalAsUsual) {
  const fs::path folder = fs::temp_directory_path() / ("marevia-signals-" + std::to_string(getpid()));
  fs::create_directories(folder);
  for (const char* program : {"xdg-open", "xdg-email"}) {
    const fs::path script = folder / program;
    std::ofstream(script) << "#!/bin/sh\ngrep '^SigIgn:' /proc/$$/status > \"" << (folder / program).string()
                          << ".mask\"\n";
    fs::permissions(script, fs::perms::owner_all);
  }
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (folder.string() + ":" + savedPath).c_str(), 1);
  auto* const before = std::signal(SIGXFSZ, SIG_IGN);

  // The mask of the fake program, once it has written it (the opener returns at once).
  const auto ignoredByChild = [&](const char* program) {
    const fs::path mask = folder / (std::string(program) + ".mask");
    std::string line;
    for (int i = 0; i < 500 && line.empty(); ++i) {
      std::ifstream in(mask);
      std::getline(in, line);
      if (line.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(line.empty()) << program << " wrote no mask";
    const unsigned long long bits = line.empty() ? 0 : std::stoull(line.substr(line.find(':') + 1), nullptr, 16);
    return (bits >> (SIGXFSZ - 1) & 1) != 0;
  };

  ASSERT_TRUE(OpenWithDefaultProgram((folder / "page.htm").string()));
  EXPECT_FALSE(ignoredByChild("xdg-open"));
  EXPECT_EQ(SendMail(MailRequest{"a@b.example", "subject", "body", {}}).Result, MailResult::Handed);
  EXPECT_FALSE(ignoredByChild("xdg-email"));
  // The game itself still ignores it.
  EXPECT_EQ(std::signal(SIGXFSZ, before), SIG_IGN);

  setenv("PATH", savedPath.c_str(), 1);
  fs::remove_all(folder);
}

}  // namespace
