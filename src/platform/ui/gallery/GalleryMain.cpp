// corvinelle-gallery: the widget gallery in a window, or headless (no display, or --headless):
// three seconds on the software renderer, then a screenshot.
//
//   corvinelle-gallery [--headless] [--seconds S] [--out build/gallery.png] [--content DIR]
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"
#include "platform/engine/Clock.h"
#include "platform/engine/FrameDriver.h"
#include "platform/input/SdlInput.h"
#include "platform/render/WindowRenderer.h"
#include "platform/ui/TestApp.h"
#include "platform/ui/UIHost.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/gallery/GalleryWindow.h"

namespace {

// These defaults hold for whatever the command line leaves out. The content folder comes from the
// source tree path fixed at build time.
struct Options {
  bool headless = false;
  double seconds = 3.0;
  std::filesystem::path out = "build/gallery.png";
  std::filesystem::path content = std::filesystem::path(CORVINELLE_SOURCE_DIR) / "content";
};

// SDL's dummy driver counts as no display even when a display server is announced; otherwise
// either the X11 or the Wayland variable is enough to try a window.
bool NoDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && std::string_view(driver) == "dummy") {
    return true;
  }
  return std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
}

// Steps the test app through the requested seconds, then saves the picture. A layout that does not
// load or a screenshot that cannot be written gives exit code 1.
int RunHeadless(const Options& options) {
  cv::TestAppOptions appOptions;
  appOptions.contentRoot = options.content;
  appOptions.softwareRenderer = true;
  cv::TestApp app(appOptions);
  if (app.Load(cv::GalleryWindow::kLayout) == nullptr) {
    return 1;
  }
  app.StepSeconds(options.seconds);
  if (!app.SaveScreenshot(options.out)) {
    return 1;
  }
  std::cout << "corvinelle-gallery: ran " << options.seconds << " s headless; wrote " << options.out.string() << "\n";
  return 0;
}

int RunWindow(const Options& options, cv::Renderer& window) {
  std::unique_ptr<cv::SdlInput> input = cv::SdlInput::Create();
  if (input == nullptr) {
    return 1;
  }
  std::unique_ptr<cv::AudioDevice> audio = cv::CreateAudioDevice(options.content);
  const cv::SystemClock clock;
  // The window, input, audio and clock handed over here all outlive the host: locals are destroyed
  // in reverse order, and the window belongs to the caller.
  cv::UIHost host(window, *input, *audio, clock, options.content, 1);
  if (host.Load(cv::GalleryWindow::kLayout) == nullptr) {
    return 1;
  }
  cv::RealFrameDriver driver(host.GetScene(), clock);
  // The predicate is true while the UI has not asked to quit.
  driver.Run([&host] { return !host.System().QuitRequested(); });
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that needs a value but comes last matches no branch below, so it ends in the usage
    // message and exit code 2.
    const bool hasValue = i + 1 < argc;
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--seconds" && hasValue) {
      options.seconds = std::atof(argv[++i]);
    } else if (arg == "--out" && hasValue) {
      options.out = argv[++i];
    } else if (arg == "--content" && hasValue) {
      options.content = argv[++i];
    } else {
      std::cerr << "usage: corvinelle-gallery [--headless] [--seconds S] [--out FILE.png] [--content DIR]\n";
      return 2;
    }
  }
  // Must come before either path loads the layout, so that the registry already knows the class.
  cv::GalleryWindow::Register();
  if (!options.headless && !NoDisplay()) {
    // A window that cannot be created is not fatal: control falls through to the headless run.
    if (std::unique_ptr<cv::WindowRenderer> window =
            cv::WindowRenderer::Create({"Corvinelle widget gallery", 450, 800, true})) {
      return RunWindow(options, *window);
    }
    cv::Log::Warn("corvinelle-gallery: no window; running headless");
  }
  return RunHeadless(options);
}
