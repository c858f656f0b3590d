// Running the client: in a desktop window at 30 frames per second, or headless through a script.
#pragma once

namespace cv {

// The client cannot start: the configuration, the window or the game scene.
inline constexpr int kCannotStart = 3;

struct ClientOptions;
struct SharedConfig;

// Until the window is closed or the game quits; kCannotStart when no window can be opened or the
// scene does not build.
int RunWindow(const ClientOptions& options, const SharedConfig& config);

// The scene on a manual clock (1/30 s of game time per frame), the software or null renderer and
// silent audio, driven by the script. While a request is in flight the clock stands still and the
// runner waits for the answer in real time (at most the transport's time-out), so a session plays the
// same however fast the server answers. 0 when the script passes, 1 when it fails, 2 for a script
// that cannot be read or has bad lines, kCannotStart when the scene does not build.
int RunHeadless(const ClientOptions& options, const SharedConfig& config);

}  // namespace cv
