/*
 * Builds the settings that the face's formulas see. For each declared option, decide picks either
 * the user's value or the declared one, and merge_option_settings inserts that choice under the
 * option's name. Only declared names end up in the result, so a user setting the face does not
 * declare is not carried over.
 */
#include "core/metadata/parser/option_merge.h"

#include "base/log.h"
#include "core/metadata/parser/log_target.h"

namespace quarn::parser_detail {
namespace {

enum class Decision { Declared, User, Mismatch, AutoTime };

// For example, a user's 12-hour format for a declared number is taken, but the same format for a
// declared flag keeps the flag and leads to a warning.
Decision decide(const SettingValue& declared, const SettingValue* user) {
  if (user == nullptr) return Decision::Declared;
  switch (user->kind()) {
    case SettingValueKind::Choice:
      return Decision::User;
    case SettingValueKind::TimeFormat:
      if (*user->as_time_format() == TimeFormat::Auto) return Decision::AutoTime;
      return declared.kind() == SettingValueKind::Number ? Decision::User : Decision::Mismatch;
    default:
      return declared.kind() == user->kind() ? Decision::User : Decision::Mismatch;
  }
}

void warn_mismatch(const ClockOption& option, const SettingValue& user) {
  // The check comes first so that both debug forms are built only when the record will be written.
  if (!log::enabled(metadata_parser_log_target, log::Level::warn)) return;
  log::warn(metadata_parser_log_target, "Setting {} = {} ignored: the clock declares it as {}",
            option.name, user.debug_form(), option.value.debug_form());
}

void warn_auto_time(const ClockOption& option) {
  log::warn(metadata_parser_log_target,
            "Setting {} = auto ignored: the settings give the time format of the system in its place",
            option.name);
}

}  // namespace

Settings merge_option_settings(std::span<const ClockOption> options, const Settings& settings) {
  Settings merged;
  for (const ClockOption& option : options) {
    const SettingValue* user = settings.find(option.name);
    switch (decide(option.value, user)) {
      case Decision::Declared:
        merged.insert(option.name, option.value);
        break;
      case Decision::User:
        merged.insert(option.name, *user);
        break;
      case Decision::Mismatch:
        warn_mismatch(option, *user);
        merged.insert(option.name, option.value);
        break;
      case Decision::AutoTime:
        warn_auto_time(option);
        merged.insert(option.name, option.value);
        break;
    }
  }
  return merged;
}

}  // namespace quarn::parser_detail
