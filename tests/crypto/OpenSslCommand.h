// Runs the openssl command-line tool with fixed arguments (no shell), feeding it a text on standard
// input and returning what it wrote to standard output; nothing when it cannot run or fails.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace cv::test {

inline std::optional<std::string> RunOpenSsl(std::vector<std::string> arguments, const std::string& input) {
  int toChild[2];
  int fromChild[2];
  if (pipe(toChild) != 0) {
    return std::nullopt;
  }
  if (pipe(fromChild) != 0) {
    close(toChild[0]);
    close(toChild[1]);
    return std::nullopt;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, toChild[1]);
  posix_spawn_file_actions_addclose(&actions, fromChild[0]);

  arguments.insert(arguments.begin(), "openssl");
  std::vector<char*> argv;
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "openssl", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(toChild[0]);
  close(fromChild[1]);
  if (spawned != 0) {
    close(toChild[1]);
    close(fromChild[0]);
    return std::nullopt;
  }
  // Inputs are small (well below a pipe's buffer), so writing all before reading cannot block forever.
  std::size_t written = 0;
  while (written < input.size()) {
    const ssize_t n = write(toChild[1], input.data() + written, input.size() - written);
    if (n <= 0) {
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  close(toChild[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(fromChild[0], buffer, sizeof buffer)) > 0;) {
    output.append(buffer, static_cast<std::size_t>(n));
  }
  close(fromChild[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return output;
}

// `openssl enc -aes-256-cbc` with the given hex key and IV, Base64 on one line ("-A").
inline std::optional<std::string> OpenSslEncrypt(const std::string& keyHex, const std::string& ivHex,
                                                 const std::string& plain) {
  std::optional<std::string> out =
      RunOpenSsl({"enc", "-aes-256-cbc", "-K", keyHex, "-iv", ivHex, "-base64", "-A"}, plain);
  if (out && !out->empty() && out->back() == '\n') {
    out->pop_back();
  }
  return out;
}

inline std::optional<std::string> OpenSslDecrypt(const std::string& keyHex, const std::string& ivHex,
                                                 const std::string& sealed) {
  return RunOpenSsl({"enc", "-d", "-aes-256-cbc", "-K", keyHex, "-iv", ivHex, "-base64", "-A"}, sealed);
}

}  // namespace cv::test
