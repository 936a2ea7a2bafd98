#include "frontend/program.h"

#include "frontend/forms.h"
#include "frontend/startup.h"
#include "frontend/u00_meni.h"
#include "opponent/enemyphase.h"
#include "platform/audio.h"
#include "platform/displayguard.h"
#include "platform/fatal.h"
#include "platform/messagebox.h"

int ProgramMain(int argc, char** argv) {
  IgnoreFileSizeLimitSignal();
  StartDisplayGuard();  // before the toolkit starts its threads
  Application app(argc, argv);
  SetExitGuard(RestoreSavedDisplayMode);
  InstallTerminateHandler();
  int code = 1;
  try {
    StartupInitialisation();
    const std::string problem = GameFolderProblem();
    if (problem.empty()) {
      InstallOpponent();  // the computer plays its turns through the rules' hooks
      CreateForms();
      code = RunApplication(*F2_MENI);
    } else {
      ShowMessageBeforeExit(problem);  // nothing shown or switched yet
    }
  } catch (const std::exception& error) {
    FatalError(error.what());
  }
  RunExitGuard();
  DestroyForms();
  CloseAudio();
  return code;
}
