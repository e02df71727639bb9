/*
 * Picks the run mode from the first process argument. A two-byte switch wins, compared without
 * case and with anything from ':' on ignored; otherwise a face-file name or an existing path,
 * checked by an injectable function, gives a face file.
 */
#include "shell/launch/run_mode.h"

#include "zephrin/function/case_mapping.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace quarn::shell {
namespace {

// The switch the argument stands for, if it is one.
std::optional<RunMode> switch_mode(std::string_view argument) {
  // For "/P:1234" the head is "/P", lowered to "/p", so Preview; without ':', find gives npos and
  // the whole argument is kept.
  const std::string_view head = argument.substr(0, argument.find(':'));
  const Result<std::string> lowered = zephrin::builtins::lowercase(head);
  // A failed lowercase counts as no switch.
  if (!lowered || lowered->size() != 2) return std::nullopt;
  const std::string& name = *lowered;
  if (name == "/s" || name == "-s") return RunMode::Screensaver;
  if (name == "/c" || name == "-c") return RunMode::Settings;
  if (name == "/p" || name == "-p") return RunMode::Preview;
  return std::nullopt;
}

bool names_face_file(const std::string& argument) {
  return argument.ends_with(".svg") || argument.ends_with(".swf");
}

}  // namespace

std::string_view run_mode_name(RunMode mode) {
  switch (mode) {
    case RunMode::Screensaver:
      return "screensaver";
    case RunMode::Preview:
      return "preview";
    case RunMode::Settings:
      return "settings";
    case RunMode::FaceFile:
      return "face file";
  }
  // Reached only for a value outside the enumerators.
  return "screensaver";
}

bool path_has_entry(const std::string& path) {
  std::error_code error;
  // symlink_status does not follow links, so a dangling link still counts as an entry; any error
  // counts as none.
  const auto status = std::filesystem::symlink_status(path, error);
  return !error && status.type() != std::filesystem::file_type::not_found;
}

RunMode choose_run_mode(std::span<const std::string> arguments,
                        const std::function<bool(const std::string&)>& has_entry) {
  if (arguments.size() < 2) return RunMode::Screensaver;
  const std::string& first = arguments[1];
  if (const std::optional<RunMode> mode = switch_mode(first)) return *mode;
  if (names_face_file(first) || has_entry(first)) return RunMode::FaceFile;
  return RunMode::Screensaver;
}

}  // namespace quarn::shell
