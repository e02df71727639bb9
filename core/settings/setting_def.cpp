/*
 * Maps each kind of setting definition to its default SettingValue through one visitor over the
 * kind variant.
 */
#include "core/settings/setting_def.h"

#include <string>

namespace quarn {
namespace {

struct DefaultValue {
  SettingValue operator()(setting_kind::Boolean kind) const {
    return SettingValue::from_boolean(kind.default_value);
  }
  SettingValue operator()(setting_kind::Color kind) const {
    return SettingValue::from_color(kind.default_value);
  }
  SettingValue operator()(setting_kind::TimeFormat kind) const {
    return SettingValue::from_time_format(kind.default_value);
  }
  SettingValue operator()(setting_kind::Number kind) const {
    return SettingValue::from_number(kind.default_value);
  }
  SettingValue operator()(setting_kind::Choice kind) const {
    // The default word is a view into the definition; it is copied because a Choice value owns a
    // std::string.
    return SettingValue::from_choice(std::string(kind.default_value));
  }
};

}  // namespace

SettingValue default_value(const SettingDef& definition) {
  return std::visit(DefaultValue{}, definition.kind);
}

}  // namespace quarn
