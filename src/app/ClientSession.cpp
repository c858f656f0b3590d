/*
 * Assembles the client and drives its frames, either in a window or under a script. Both ways
 * build the transport, device, notifier and vibrator, gather them in GameServices, build the scene
 * on a UI host and only then start the frames. The services hold references to locals of the
 * running function, so the order of declaration matters: what is declared later is destroyed
 * first. The headless way takes its clock and audio from TestApp and settles the network before
 * each frame; the window way uses the system clock and real devices.
 */
#include "app/ClientSession.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

#include "app/ClientOptions.h"
#include "app/ClientScene.h"
#include "app/ScriptRunner.h"
#include "core/GameServices.h"
#include "core/Main.h"
#include "core/Stage.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SilentAudio.h"
#include "platform/config/SharedConfig.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/LocalFiles.h"
#include "platform/engine/Clock.h"
#include "platform/engine/FrameDriver.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/input/SdlInput.h"
#include "platform/notify/DesktopNotifier.h"
#include "platform/render/WindowRenderer.h"
#include "platform/ui/TestApp.h"
#include "platform/ui/UIHost.h"
#include "platform/ui/UISystem.h"
#include "platform/vibrate/RecordingVibrator.h"

namespace cv {
namespace {

// The exit code for a missing, unreadable or malformed script, kept apart from a script that runs
// and fails.
constexpr int kBadScript = 2;

// Empties Main's registry before the scene that it refers to is torn down.
struct RegistryReset {
  RegistryReset() = default;
  // A copy would empty the registry when it died, possibly while the scene still runs.
  RegistryReset(const RegistryReset&) = delete;
  RegistryReset& operator=(const RegistryReset&) = delete;
  ~RegistryReset() { Main::Reset(); }
};

// Polls in real time while transfers run, at most a little longer than the transport's own limit.
void SettleNetwork(HttpClient& http) {
  using std::chrono::steady_clock;
  // The five extra seconds let the transport report its own time-out first; the deadline only
  // keeps a stuck transfer from blocking the script forever.
  const steady_clock::time_point deadline = steady_clock::now() + CurlHttpClient::kTimeout + std::chrono::seconds(5);
  while (http.RunningCount() > 0 && steady_clock::now() < deadline) {
    http.Poll();
    // Checked again after the poll so that no sleep is spent once the last transfer has finished.
    if (http.RunningCount() > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

// Gives the script only when it read and parsed without error. Each problem goes to stderr here,
// so the caller needs just the exit code.
std::optional<Script> LoadScript(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) {
    std::cerr << "corvinelle: " << file.string() << ": cannot be read\n";
    return std::nullopt;
  }
  Script script = ParseScript(*text, file.string());
  // All errors are printed, not just the first, so one run shows every bad line.
  for (const std::string& error : script.m_Errors) {
    std::cerr << error << "\n";
  }
  if (!script.Ok()) {
    return std::nullopt;
  }
  return script;
}

}  // namespace

int RunHeadless(const ClientOptions& options, const SharedConfig& config) {
  if (!options.m_Script) {
    std::cerr << "corvinelle: --headless runs a script: add --script FILE (see docs/scripting.md)\n";
    return kBadScript;
  }
  // Loaded before anything is built, so a bad script ends the run without starting a scene.
  const std::optional<Script> script = LoadScript(*options.m_Script);
  if (!script) {
    return kBadScript;
  }

  CurlHttpClient http;
  DesktopDevice device({options.m_Data});
  RecordingVibrator vibrator;
  std::unique_ptr<DesktopNotifier> notifier;
  TestAppOptions appOptions;
  appOptions.contentRoot = options.m_Content;
  appOptions.seed = options.m_Seed;
  appOptions.softwareRenderer = options.m_Renderer == HeadlessRenderer::Software;
  TestApp app(appOptions);
  // Created only now because it needs the app's clock, which stands still between frames.
  notifier = std::make_unique<DesktopNotifier>(app.Clock(), std::nullopt);  // the log only
  GameServices services{app.Audio(), *notifier, vibrator, device, options.m_Data, options.m_Content, {}};
  ClientScene scene(app.Host(), services, http, config);
  // Declared after the scene and therefore destroyed before it, on the early return below as well.
  const RegistryReset reset;
  if (!scene.Ok()) {
    std::cerr << "corvinelle: the game scene does not build:\n" << scene.Error() << "\n";
    return kCannotStart;
  }

  ScriptHooks hooks;
  // Looks the stage up through Main at every call. That holds only after a successful build and
  // before the registry is emptied; the runner is declared after the reset guard and so is gone by
  // then.
  hooks.roomState = []() -> std::optional<RoomStateView> {
    return RoomStateView{Main::m_Stage->GetState(), Main::m_Stage->m_StateChangeOnceAction};
  };
  hooks.quitRequested = [&device] { return device.QuitRequested(); };
  // Answers arrive before the frame that follows, so the number of frames a request takes does not
  // depend on the server's speed.
  hooks.beforeFrame = [&http] { SettleNetwork(http); };
  ScriptRunner runner(app, std::move(hooks), options.m_Screenshots, options.m_Script->string());
  const ScriptOutcome outcome = runner.Run(*script);
  (outcome.m_ExitCode == ScriptOutcome::kPassed ? std::cout : std::cerr) << outcome.m_Message << "\n";
  return outcome.m_ExitCode;
}

int RunWindow(const ClientOptions& options, const SharedConfig& config) {
  std::unique_ptr<WindowRenderer> window = WindowRenderer::Create({"Corvinelle", 450, 800, true});
  // Input is tried only once a window exists; either one missing ends in the same message.
  std::unique_ptr<SdlInput> input = window != nullptr ? SdlInput::Create() : nullptr;
  if (window == nullptr || input == nullptr) {
    std::cerr << "corvinelle: no window can be opened (no display?); run headless: --headless --script FILE\n";
    return kCannotStart;
  }
  std::unique_ptr<AudioDevice> audio = CreateAudioDevice(options.m_Content);
  const SystemClock clock;
  CurlHttpClient http;
  DesktopDevice device({options.m_Data});
  std::unique_ptr<DesktopNotifier> notifier = DesktopNotifier::Create(clock);
  RecordingVibrator vibrator;
  GameServices services{*audio, *notifier, vibrator, device, options.m_Data, options.m_Content, {}};
  UIHost host(*window, *input, *audio, clock, options.m_Content, options.m_Seed);
  ClientScene scene(host, services, http, config);
  // The same order as in the headless run: the registry is emptied first, then the scene goes,
  // then the host and the services it used.
  const RegistryReset reset;
  if (!scene.Ok()) {
    std::cerr << "corvinelle: the game scene does not build:\n" << scene.Error() << "\n";
    return kCannotStart;
  }
  // Losing the window's focus pauses the game and regaining it resumes it (the UI system reports
  // both to the scene); frames go on meanwhile, as the desktop has nothing to suspend.
  RealFrameDriver driver(host.GetScene(), clock, services.settings.targetFrameRate);
  // Asked again by the driver as it runs: a quit can come from the UI system or from the game
  // through the device, and either one ends the loop.
  driver.Run([&host, &device] { return !host.System().QuitRequested() && !device.QuitRequested(); });
  return 0;
}

}  // namespace cv
