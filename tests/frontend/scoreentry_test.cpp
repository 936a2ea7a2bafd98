// The player's score going into the hall of fame, and the table cleared: a table that cannot
// be written says that it was not changed.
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
