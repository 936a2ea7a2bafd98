#include "display/gamehooks.h"
#include "fixture.h"
#include "frontend/u80_uvod.h"
#include "frontend/u_tutor.h"
#include "platform/shell.h"

namespace {

// The HQ's row n of a column starts with the class code on a yellow box.
bool RowShown(int column, int n) {
  const int x = column == 0 ? 10 : 310, y = 72 + 25 * n;
  return F95_HQ->canvas().Pixel(x, y + 1) == qRgb(255, 255, 0);
}

using Hq = InMission;

}  // namespace

TEST_F(Hq, ObjectiveLineByKindOfMission) {
  Objectives[1].Kind = 4;
  Objectives[1].Progress = 2;
  EXPECT_EQ(HqObjectiveLine(), "MISSION OBJECTIVE: Safely escorted ships: 2");
  Objectives[1].Kind = 5;
  EnemyShipCount = 10;
  for (int i = 1; i <= 10; ++i) OBJ[EnemyUnitBase + i].Active = i <= 7 ? 1 : 0;
  OBJ[EnemyUnitBase + 11].Active = 1;  // beyond the computer's ships: not counted
  EXPECT_EQ(HqObjectiveLine(), "TOTAL ACTIVE ENEMY UNITS: 7");
  Objectives[1].Kind = 1;
  EXPECT_EQ(HqObjectiveLine(), "");
}

// 25 living units fill the left column and start the right one; a unit lost in between
// leaves no gap; with more than a page of units MORE UNITS pages on.
TEST_F(Hq, UnitListFillsColumnsAndPages) {
  AddLivingUnits(43, 25);
  OBJ[PlayerUnitBase + 22].Active = 0;  // lost: slots 23.. move up
  AddLivingUnits(43, 1);
  WhileModal(*F95_HQ, [] {
    for (int n = 0; n < 21; ++n) EXPECT_TRUE(RowShown(0, n)) << n;
    for (int n = 0; n < 4; ++n) EXPECT_TRUE(RowShown(1, n)) << n;
    EXPECT_FALSE(RowShown(1, 4));
    EXPECT_EQ(F95_HQ->canvas().Pixel(305, 300), qRgb(0, 0, 0));  // the divider
    EXPECT_FALSE(F95_HQ->btPAGE->isVisible());
    Shot("hq");
    F95_HQ->Close();
  });

  // No shots left: no red squares; the armour squares show the armour left.
  for (u16 slot = 1; slot <= GNOBROD; ++slot) OBJ[PlayerUnitBase + slot].Active = 0;
  GNOBROD = 0;
  AddLivingUnits(43, 1, 0, 2, 3);
  AddLivingUnits(43, 49);
  WhileModal(*F95_HQ, [] {
    Canvas& c = F95_HQ->canvas();
    EXPECT_NE(c.Pixel(10 + 172 + 1, 72 + 6), qRgb(255, 0, 0));
    EXPECT_EQ(c.Pixel(10 + 205 + 1, 72 + 6), qRgb(0, 0, 0));
    EXPECT_EQ(c.Pixel(10 + 205 + 5 + 1, 72 + 6), qRgb(0, 0, 0));
    EXPECT_NE(c.Pixel(10 + 205 + 10 + 1, 72 + 6), qRgb(0, 0, 0));
    EXPECT_EQ(c.Pixel(10 + 172 + 1, 72 + 25 + 6), qRgb(255, 0, 0));  // the next unit has shots
    ASSERT_TRUE(F95_HQ->btPAGE->isVisible());
    EXPECT_TRUE(RowShown(1, 20));
    Click(F95_HQ->btPAGE);
    for (int n = 0; n < 8; ++n) EXPECT_TRUE(RowShown(0, n)) << n;
    EXPECT_FALSE(RowShown(0, 8));
    EXPECT_FALSE(RowShown(1, 0));
    Click(F95_HQ->btPAGE);  // back to the first page
    EXPECT_TRUE(RowShown(1, 20));
    F95_HQ->Close();
  });
}

// Every button leads where it should; No on a question leaves everything as it was.
TEST_F(Hq, ButtonsLeadToTheirForms) {
  int briefings = 0, exits = 0;
  InstallBriefingForm([&] { ++briefings; });
  InstallExitToDesktop([&] { ++exits; });
  std::string opened;
  InstallOpenDocumentHook([&](const std::string& target) {
    opened = target;
    return true;
  });
  std::vector<std::string> questions;
  bool answer = false;
  InstallYesNoHook([&](const std::string& text) {
    questions.push_back(text);
    return answer;
  });
  AddLivingUnits(53, 3);
  Form1->Show();
  WhileModal(*F95_HQ, [&] {
    Click(F95_HQ->BTobj);
    EXPECT_EQ(briefings, 1);
    Click(F95_HQ->btORDER);
    EXPECT_EQ(FleetPage, 1);
    EXPECT_TRUE(F90_FLOTA->isVisible());
    EXPECT_EQ(Form::Active(), F90_FLOTA);
    ClickAsThePlayer(F90_FLOTA->btOK);
    EXPECT_FALSE(F90_FLOTA->isVisible());
    EXPECT_EQ(Form::Active(), F95_HQ);
    Click(F95_HQ->btLOSSES);
    EXPECT_EQ(FleetPage, 2);
    ClickAsThePlayer(F90_FLOTA->btOK);
    Click(F95_HQ->btHELP);
    EXPECT_EQ(opened, GamePath("/help/help.htm"));
    EXPECT_TRUE(F95_HQ->isVisible());

    // The tutorial opens modally on its first page.
    QTimer closeTutorial;
    bool firstPage = false;
    QObject::connect(&closeTutorial, &QTimer::timeout, [&] {
      if (Form::Active() != FTUTOR) return;
      firstPage = FTUTOR->CurrentPage() == 0 && FTUTOR->btNEXT->isEnabled();
      FTUTOR->Close();
    });
    closeTutorial.start(5);
    Click(F95_HQ->sbtTUTOR);
    EXPECT_TRUE(firstPage);

    Click(F95_HQ->btEND);
    Click(F95_HQ->btWIN);
    EXPECT_EQ(GameOver, 0);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(F95_HQ->isVisible());
    EXPECT_TRUE(Form1->isVisible());
    Click(F95_HQ->btRETURN);
  });
  EXPECT_EQ(questions, (std::vector<std::string>{"Are you sure you want to quit the mission?",
                                                 "Are you sure you want to quit the game?"}));
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_EQ(Form::Active(), Form1);

  // EXIT TO MENU on Yes: the mission is aborted and ended.
  answer = true;
  WhileModal(*F95_HQ, [] { Click(F95_HQ->btEND); });
  EXPECT_EQ(GameOver, 1);
  EXPECT_EQ(MissionOutcome, 100);
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::EndMission).size(), 1u);

  // EXIT TO WINDOWS on Yes: the game screen goes and the program leaves.
  GameOver = 0;
  Form1->Show();
  WhileModal(*F95_HQ, [] { Click(F95_HQ->btWIN); });
  EXPECT_EQ(GameOver, 1);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_FALSE(F95_HQ->isVisible());
  EXPECT_EQ(screen.CallsOf(ScreenCallKind::EndMission).size(), 1u);
  InstallOpenDocumentHook(nullptr);
}

// HELP where no program can open the page says why, and the HQ stays.
TEST_F(Hq, HelpSaysWhyWhenNoProgramCanOpenThePage) {
  std::vector<std::string> boxes;
  InstallMessageBoxHook([&](const std::string& text) { boxes.push_back(text); });
  InstallOpenDocumentHook([](const std::string&) { return false; });  // no opener on this desktop
  WhileModal(*F95_HQ, [] {
    Click(F95_HQ->btHELP);
    EXPECT_TRUE(F95_HQ->isVisible());
    Click(F95_HQ->btRETURN);
  });
  InstallOpenDocumentHook(nullptr);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("No program was found to open the help page " + HelpPagePath(), 0), 0u) << boxes[0];
}

// The buttons are flat silver plates: no raised edge, and a caption that reads over the
// picture behind them.
TEST_F(Hq, ButtonsAreFlatPlates) {
  WhileModal(*F95_HQ, [] {
    const std::vector<std::pair<QPushButton*, QColor>> buttons = {
        {F95_HQ->BTobj, GameColour::Black},  {F95_HQ->btORDER, GameColour::Black}, {F95_HQ->btLOSSES, GameColour::Black},
        {F95_HQ->btBUY, GameColour::Black},  {F95_HQ->sbtTUTOR, GameColour::Black}, {F95_HQ->btHELP, GameColour::Black},
        {F95_HQ->btEND, GameColour::Black},  {F95_HQ->btWIN, GameColour::Red},      {F95_HQ->btRETURN, GameColour::Navy},
    };
    for (const auto& [button, colour] : buttons) {
      SCOPED_TRACE(Caption(button));
      EXPECT_TRUE(button->isFlat());
      EXPECT_EQ(button->size(), QSize(187, 33));
      EXPECT_EQ(button->font().pixelSize(), 16);
      EXPECT_TRUE(button->font().bold());
      EXPECT_EQ(button->palette().color(QPalette::ButtonText), colour);
      // Silver out to the corners: no edge, and nothing of the picture behind shows.
      const QImage plate = F95_HQ->grab(button->geometry()).toImage();
      for (const QPoint& p : {QPoint(0, 0), QPoint(186, 0), QPoint(0, 32), QPoint(186, 32), QPoint(3, 16)})
        EXPECT_EQ(plate.pixel(p), GameColour::Silver.rgb()) << p.x() << "," << p.y();
      button->setDown(true);
      EXPECT_NE(F95_HQ->grab(button->geometry()).toImage(), plate) << "a press shows";
      button->setDown(false);
    }
    Click(F95_HQ->btRETURN);
  });
}

// The real road from the HQ's OBJECTIVE: the briefing comes over the HQ and takes the
// input; its OK gives the HQ back, and its PURCHASE leads through the purchase screen back
// to the HQ during the mission.
TEST_F(Hq, ObjectiveShowsTheBriefingOverTheHq) {
  CurrentScenario.Name = "CORAL SEA";
  PlayerProductionPoints = 200;
  AddLivingUnits(43, 2);
  Form1->Show();
  WhileModal(*F95_HQ, [] {
    Click(F95_HQ->BTobj);
    ASSERT_TRUE(F08_UVOD->isVisible());
    EXPECT_EQ(Form::Active(), F08_UVOD);
    EXPECT_EQ(Caption(F08_UVOD->LbIMEsc), "CORAL SEA");
    ClickAsThePlayer(F08_UVOD->SBTok);
    EXPECT_FALSE(F08_UVOD->isVisible());
    EXPECT_EQ(Form::Active(), F95_HQ);

    Click(F95_HQ->BTobj);
    ClickAsThePlayer(F08_UVOD->SBTproduct);
    ASSERT_TRUE(F6_KUPI->isVisible());
    EXPECT_EQ(Form::Active(), F6_KUPI);
    ClickAsThePlayer(F6_KUPI->BTfinish);
    EXPECT_EQ(Form::Active(), F95_HQ);
    EXPECT_FALSE(F08_UVOD->isVisible());
    Click(F95_HQ->btRETURN);
  });
  EXPECT_EQ(Form::Active(), Form1);
}

// A form at rest paints no more: its flag is shown again only when it changes, so the paint
// does not set off the next paint without end (a core at full load while the form is shown).
TEST_F(Hq, TheHqAndThePurchaseScreenAtRestPaintNoMore) {
  for (Form* form : {static_cast<Form*>(F95_HQ), static_cast<Form*>(F6_KUPI)}) {
    SCOPED_TRACE(form->Name());
    int paints = 0;
    const std::function<void()> paint = form->OnPaint;
    form->OnPaint = [&] {
      ++paints;
      paint();
    };
    form->Show();
    RunUntil([] { return false; }, 200);
    const int settled = paints;
    RunUntil([] { return false; }, 300);
    EXPECT_EQ(paints, settled) << "nothing changed, nothing to paint";
    form->Close();
    form->OnPaint = paint;
  }
}
