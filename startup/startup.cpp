/*
 * Runs the program from process entry to exit code. RunProgram starts the framework run time,
 * performs the initialisers, calls Main, then runs the finalisers and returns the run time's exit
 * code. Main sends a pending exception to the unhandled-exception path; otherwise it sets the
 * exception helper and build version, makes the application object in EarlyStartup, and starts the
 * framework with LateStartup, which makes the first Window1, before running the event loop.
 * kProgramInitializers lists the class-table initialisers and globals handed to the framework
 * through kProgramStart.
 */
#include "startup/startup.h"

#include "app/app.h"
#include "app/file_type_group1.h"
#include "app/main_menu_bar.h"
#include "drawing/window1.h"
#include "framework/object/cast.h"
#include "framework/runtime/program_entry.h"
#include "info/win_about.h"
#include "info/win_license.h"
#include "startup/version.h"

namespace {

// The framework release this program was built against.
constexpr double kFrameworkBuildVersion = 2024.0;
// The release stage of a final release.
constexpr std::int64_t kStageFinal = 3;

}  // namespace

int RunProgram(const framework::ModuleInstance* instance, const void* previousInstance,
             const std::wstring& commandLine, int showMode) {
  framework::RuntimeInit(instance, previousInstance, commandLine, showMode);
  framework::RuntimePerformInitializers();
  try {
    Main();
  } catch (...) {
    // The unhandled-exception handling raised in turn; the run time still ends.
  }
  framework::RuntimePerformFinalizers();
  return framework::RuntimeExit();
}

void Main() {
  // An exception already pending goes to the unhandled-exception path, and start-up stops there.
  if (auto pending = framework::RuntimeTakePendingException()) {
    framework::RuntimeHandleUnhandledException(pending);
    return;
  }
  try {
    framework::RuntimeSetExceptionHelper(&framework::RuntimeExceptionHelper);
    framework::RuntimeSetBuildVersion(kFrameworkBuildVersion);
    EarlyStartup();
    framework::RuntimeInitializeFramework(&LateStartup);
    framework::RuntimeRunEventLoop();
  } catch (...) {
    // Any exception thrown during start-up or the event loop goes to the same handler.
    framework::RuntimeHandleUnhandledException(std::current_exception());
  }
}

void EarlyStartup() {
  framework::DesktopApplication::SetSupportsHiDPI(true);
  framework::DesktopApplication::EnableDarkModeSupport();
  // The framework's own classes and the plug-in controls were registered by
  // its initialisers; nothing further to resolve here.
  InitFileTypes();
  NewAppInstance();
  ApplicationAddMenuHandlers();
}

void InitFileTypes() { FileTypeGroup1::Initialize(); }

void NewAppInstance() {
  auto app = framework::Cast<App>(framework::CreateObject(App::Lookup()));
  // The application object comes from its class table, its Constructor runs, and only then is the
  // version data set. The application tests expect major 1, minor 0, bug 1, non-release 0 and
  // stage 3 from these values.
  app->Constructor();
  app->x_SetVersionData(version::kMajor, version::kMinor, version::kBug, version::kNonRelease, kStageFinal,
                        "Tessaly Software", std::string(version::kShortVersion), "");
  app->SanityCheckWDDM();
  app->SetMenuBar(MainMenuBar::ImplicitInstance());
}

void ApplicationAddMenuHandlers() {}

void LateStartup() { MakeDefaultView(); }

void MakeDefaultView() { Window1::ImplicitInstance(); }

const framework::Initializer kProgramInitializers[8] = {
    {"App.__ctblinit", &App::ctblinit},
    {"Window1.__ctblinit", &Window1::ctblinit},
    {"MainMenuBar._implicitInstance", &MainMenuBar::InitImplicitInstance},
    {"MainMenuBar.__ctblinit", &MainMenuBar::ctblinit},
    {"FileTypeGroup1.pAllFileTypes", &FileTypeGroup1::InitAllFileTypes},
    {"FileTypeGroup1.pPng", &FileTypeGroup1::InitPng},
    {"winLicense.__ctblinit", &winLicense::ctblinit},
    {"winAbout.__ctblinit", &winAbout::ctblinit},
};

const framework::ProgramStart framework::kProgramStart{&RunProgram, kProgramInitializers};
