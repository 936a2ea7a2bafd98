#include "frontend/program.h"

#include "frontend/forms.h"
#include "frontend/startup.h"
#include "frontend/u00_meni.h"
#include "opponent/enemyphase.h"
#include "platform/audio.h"
#include "platform/displayguard.h"
#include "platform/fatal.h"

int ProgramMain(int argc, char** argv) {
  StartDisplayGuard();  // before the toolkit starts its threads
  Application app(argc, argv);
  SetExitGuard(RestoreSavedDisplayMode);
  InstallTerminateHandler();
  int code = 1;
  try {
    StartupInitialisation();
    InstallOpponent();  // the computer plays its turns through the rules' hooks
    CreateForms();
    code = RunApplication(*F2_MENI);
  } catch (const std::exception& error) {
    FatalError(error.what());
  }
  RunExitGuard();
  DestroyForms();
  CloseAudio();
  return code;
}
