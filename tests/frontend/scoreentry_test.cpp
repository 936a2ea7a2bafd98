// The player's name and score going into the hall of fame, and the table cleared: the name
// kept is the name typed, and a table that cannot be written says that it was not changed.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "../platform/gameforms.h"
#include "core/files.h"
#include "frontend/u85_kraj.h"
#include "frontend/u88_skor.h"
#include "platform/messagebox.h"
#include "rules/objectives.h"
#include "state/scores.h"
#include "scorefolder.h"

namespace {

namespace fs = std::filesystem;

// The game's forms over a game folder of its own for the score tables, and a mission won
// with a score that enters the empty mission table.
struct ScoreEntry : ::testing::Test {
  FakeClock clock{1000, 1};
  fs::path folder = fs::temp_directory_path() / ("marevia-scoreentry-" + std::to_string(getpid()));
  std::vector<std::string> messages;

  void SetUp() override {
    StartGameForms(clock);
    UseScoreFolder(folder);
    InstallMessageBoxHook([this](const std::string& text) { messages.push_back(text); });
    GameType = 2;
    PlayerSide = 1;
    MissionOutcome = OutcomeVictory;
    MissionScore = 400;
    CurrentScenario.Name = "CORAL SEA";
  }
  void TearDown() override {
    InstallMessageBoxHook(nullptr);
    InstallYesNoHook(nullptr);
    for (Form* f : CreatedForms()) f->Close();
    DestroyForms();
    ResetGameState();
    ResetCampaignState();
    CurrentScenario = ScenarioRecord{};
    GameFolder = MAREVIA_GAME_DIR;
    InstallClock(nullptr);
    fs::remove_all(folder);
  }

  // The end form's OK, which asks for the name.
  void AskForTheName() {
    F85_KRAJ->Show();
    QTest::mouseClick(F85_KRAJ->SBtOK, Qt::LeftButton);
    ASSERT_TRUE(F85_KRAJ->edIME->isVisible());
  }

  // Types `name` and Enter; true when the hall of fame came up (it is closed at once).
  bool Enter(const QString& name) {
    bool hallShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (F88_SKOR->isVisible() && Form::Active() == F88_SKOR) {
        hallShown = true;
        F88_SKOR->Close();
      }
    });
    watch.start(5);
    F85_KRAJ->edIME->clear();
    F85_KRAJ->edIME->insert(name);
    QTest::keyClick(F85_KRAJ->edIME, Qt::Key_Return);
    return hallShown;
  }
};

}  // namespace

// A name with a letter the table has no byte for is refused with the letter marked, so the
// player can mend it; a name of Latin-1 letters goes in as typed.
TEST_F(ScoreEntry, ANameIsKeptAsTypedOrRefused) {
  AskForTheName();
  struct Case {
    const char* name;  // UTF-8
    int marked;        // the place of the marked letter, in UTF-16 units
    int markedLength;
  } refused[] = {
      {"Zoë Šćepanović", 4, 1},
      {"Ivan Ševčík", 5, 1},
      {"Алексей", 0, 1},
      {"Nelson \xF0\x9F\x9A\xA2", 7, 2},  // a ship outside the 16-bit range: both halves marked
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    messages.clear();
    EXPECT_FALSE(Enter(QString::fromUtf8(c.name)));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The hall of fame cannot keep the marked letter.\r", 0), 0u) << messages[0];
    EXPECT_TRUE(F85_KRAJ->edIME->isVisible()) << "the prompt stays";
    EXPECT_EQ(F85_KRAJ->edIME->text(), QString::fromUtf8(c.name)) << "the name stays as typed";
    EXPECT_EQ(F85_KRAJ->edIME->selectionStart(), c.marked);
    EXPECT_EQ(F85_KRAJ->edIME->selectedText().size(), c.markedLength);
    LoadScoreTable(2);
    EXPECT_EQ(ScoreTable[1].GameType, 0) << "nothing entered";
  }

  messages.clear();
  const QString kept = QString::fromUtf8("Zoë Sæterøy");
  EXPECT_TRUE(Enter(kept));
  EXPECT_TRUE(messages.empty()) << messages.front();
  LoadScoreTable(2);
  EXPECT_EQ(QString::fromLatin1(ScoreTable[1].PlayerName.str().c_str()), kept);
}

// A score that cannot be written, and a table that cannot be cleared, say that the table was
// not changed, and why.
TEST_F(ScoreEntry, ATableThatCannotBeWrittenSaysItWasNotChanged) {
  LoadScoreTable(2);
  ScoreTable[1].PlayerName = "FLETCHER";
  ScoreTable[1].Side = 1;
  ScoreTable[1].GameType = 2;
  ScoreTable[1].Score = 900;
  SaveScoreTable(2);
  const std::vector<u8> before = ReadFileBytes(ScoreFilePath(2), 1000);
  fs::create_directory(ScoreFilePath(2) + ".part");  // no new table can be written

  AskForTheName();
  EXPECT_TRUE(Enter("NELSON")) << "the hall of fame shows the table as it is";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Your score could not be entered; the Mission Score Table was not changed.\r" +
                                  ScoreFilePath(2) + ": cannot be created (",
                              0),
            0u)
      << messages[0];
  EXPECT_EQ(ReadFileBytes(ScoreFilePath(2), 1000), before);

  messages.clear();
  ShownScoreTable = 2;
  F88_SKOR->Show();
  InstallYesNoHook([](const std::string&) { return true; });
  QTest::mouseClick(F88_SKOR->btCLEAN, Qt::LeftButton);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("The Mission Score Table could not be cleared; it was not changed.\r" + ScoreFilePath(2) +
                                  ": cannot be created (",
                              0),
            0u)
      << messages[0];
  EXPECT_EQ(ReadFileBytes(ScoreFilePath(2), 1000), before);
}
