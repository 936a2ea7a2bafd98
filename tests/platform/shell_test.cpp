#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/paths.h"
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
      {"a folder is no page", folder.string(), true, false, "The help page " + folder.string() + " is missing."},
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

}  // namespace
