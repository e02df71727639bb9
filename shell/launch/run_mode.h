#pragma once
// Which of its four modes the program runs, from its command line.

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace quarn::shell {

enum class RunMode {
  Screensaver,  // full screen with the built-in face, ended by input
  Preview,      // inside the host window given after the switch
  Settings,     // the settings window
  FaceFile,     // full screen with the face file named by the first argument
};

std::string_view run_mode_name(RunMode mode);

// Whether the file system has an entry (file, folder or anything else) at `path`.
bool path_has_entry(const std::string& path);

// `arguments` are the process arguments with the program name first. The first
// argument up to its first ":" and lower-cased is a switch when it is two bytes
// long: "/s" or "-s" runs the screensaver, "/c" or "-c" the settings window, "/p" or
// "-p" the preview. Otherwise a first argument ending in ".svg" or ".swf" (exactly)
// or naming an existing entry is a face file. Anything else runs the screensaver.
RunMode choose_run_mode(std::span<const std::string> arguments,
                        const std::function<bool(const std::string&)>& has_entry = path_has_entry);

}  // namespace quarn::shell
