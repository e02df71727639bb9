#include "core/settings/builtin_settings.h"
#include "core/settings/color_text.h"
#include "shell/config_dialog/dialog_layout.h"
#include "shell/config_dialog/error_box.h"
#include "shell/config_dialog/gtk_start.h"
#include "shell/config_dialog/settings_dialog.h"
#include "shell/config_dialog/unit_color.h"
#include "shell/config_dialog/display_scale.h"
#include "shell/launch/shell_constants.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarn::config_dialog {
namespace {

using testing::click;
using testing::find_button;
using testing::focus_window;
using testing::GtkSteps;
using testing::press;
using testing::type;
using testing::Watchdog;
using testing::Xdotool;

const std::string main_title = "Quarn Settings";

const DialogLayout& builtin_layout() {
  static const DialogLayout layout = make_dialog_layout("Quarn", "2.9.0-2", "", builtin_settings(), {});
  return layout;
}

const ColorRow& color_row() { return std::get<ColorRow>(builtin_layout().rows[0]); }
const NumberRow& size_row() { return std::get<NumberRow>(builtin_layout().rows[4]); }

// Each test shows the window with the built-in definitions. The watchdog closes
// windows left open by input that went astray; the alarm ends a test that hangs.
class SettingsWindow : public ::testing::Test {
 protected:
  void SetUp() override { alarm(120); }
  void TearDown() override {
    EXPECT_FALSE(watchdog_.fired()) << "the window had to be closed by the watchdog";
    alarm(0);
  }

  std::optional<Settings> show(const Settings& stored = {}) {
    auto shown = show_settings_dialog("Quarn", "2.9.0-2", "A notice", builtin_settings(), stored);
    EXPECT_TRUE(shown.ok()) << shown.error().message;
    return shown.ok() ? shown.value() : std::nullopt;
  }

 private:
  Watchdog watchdog_{30};
};

Settings all_builtin(Rgb color, bool seconds, TimeFormat format, bool wave, int size) {
  Settings settings;
  settings.insert("backgroundcolor", SettingValue::from_color(color));
  settings.insert("seconds", SettingValue::from_boolean(seconds));
  settings.insert("timeformat", SettingValue::from_time_format(format));
  settings.insert("wave", SettingValue::from_boolean(wave));
  settings.insert("size", SettingValue::from_number(size));
  return settings;
}

Settings without(Settings settings, std::string_view key) {
  Settings kept;
  for (const auto& [stored_key, value] : settings) {
    if (stored_key != key) kept.insert(stored_key, value);
  }
  return kept;
}

TEST_F(SettingsWindow, EnterAcceptsWhatIsShown) {
  const Settings defaults = all_builtin({}, true, TimeFormat::Auto, false, 90);
  const Settings chosen = all_builtin({16, 32, 48}, false, TimeFormat::Hours24, true, 60);
  struct Case {
    Settings stored;
    Settings accepted;
  };
  const Case cases[] = {
      {{}, without(defaults, "backgroundcolor")},
      // Seconds stored off shows unticked although its default is on.
      {chosen, chosen},
  };
  for (const Case& c : cases) {
    Xdotool input(focus_window(main_title) + press("Return"));
    EXPECT_EQ(show(c.stored), c.accepted);
    EXPECT_TRUE(input.succeeded());
  }
}

TEST_F(SettingsWindow, TypedColourWithoutHashIsAccepted) {
  Xdotool input(focus_window(main_title) + click(color_row().text_box) + press("ctrl+a") + type("FF8800") +
                press("Return"));
  const std::optional<Settings> accepted = show();
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->color("backgroundcolor"), (Rgb{255, 136, 0}));
  EXPECT_TRUE(input.succeeded());
}

TEST_F(SettingsWindow, LeavingGivesNoResult) {
  const testing::Commands edit =
      focus_window(main_title) + click(color_row().text_box) + type("#123456");
  Xdotool escape(edit + press("Escape"));
  EXPECT_EQ(show(), std::nullopt);
  EXPECT_TRUE(escape.succeeded());

  Xdotool cancel(edit + click(builtin_layout().cancel_button));
  EXPECT_EQ(show(), std::nullopt);
  EXPECT_TRUE(cancel.succeeded());
}

TEST_F(SettingsWindow, CloseBoxGivesNoResult) {
  GtkSteps steps;
  steps.when_shown(main_title, [](GtkWindow* window) { gtk_window_close(window); });
  EXPECT_EQ(show(), std::nullopt);
  EXPECT_TRUE(steps.all_done());
}

TEST_F(SettingsWindow, DefaultPutsTheDefaultColourWithoutClosing) {
  Settings stored;
  stored.insert("backgroundcolor", SettingValue::from_color({16, 32, 48}));
  Xdotool input(focus_window(main_title) + click(color_row().default_button) +
                click(builtin_layout().ok_button));
  const std::optional<Settings> accepted = show(stored);
  ASSERT_TRUE(accepted);
  EXPECT_FALSE(accepted->contains("backgroundcolor"));
  EXPECT_EQ(accepted->integer("size"), 90);
  EXPECT_TRUE(input.succeeded());
}

// The colour error comes alone and its box takes the focus; once the colour is
// mended the number error comes, and its box takes the focus. Each error box is
// answered from the dialog's loop, and the input that follows is sent only then: a
// box's button that Enter activates takes the keyboard until it has handled the
// key's release, and keys sent meanwhile would go to the box.
TEST_F(SettingsWindow, RefusedEntriesAreReportedOneAtATime) {
  std::vector<std::unique_ptr<Xdotool>> inputs;
  const auto send = [&inputs](const testing::Commands& commands) {
    return [&inputs, commands](GtkWindow*) { inputs.push_back(std::make_unique<Xdotool>(commands)); };
  };
  const auto answer = [](GtkWindow* box) { gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK); };
  GtkSteps steps;
  steps.when_shown(main_title, send(focus_window(main_title) + click(color_row().text_box) + press("ctrl+a") +
                                    type("#12345") + click(size_row().text_box) + press("ctrl+a") + type("120") +
                                    press("Return")));
  steps.when_shown(color_row().caption, answer);
  steps.when_shown(main_title, send(focus_window(main_title) + press("ctrl+a") + type("#102030") + press("Return")));
  steps.when_shown(size_row().caption, answer);
  steps.when_shown(main_title, send(focus_window(main_title) + press("ctrl+a") + type("75") + press("Return")));
  const std::optional<Settings> accepted = show();
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->color("backgroundcolor"), (Rgb{16, 32, 48}));
  EXPECT_EQ(accepted->integer("size"), 75);
  EXPECT_TRUE(steps.all_done());
  ASSERT_EQ(inputs.size(), 3u);
  for (const std::unique_ptr<Xdotool>& input : inputs) EXPECT_TRUE(input->succeeded());
}

// Every control gets exactly its place: none is drawn larger than its box, so
// none overlaps another. The first check box has the focus.
TEST_F(SettingsWindow, ControlsStandAtTheirPlaces) {
  const DialogLayout& layout = builtin_layout();
  const std::vector<Box> places{
      color_row().label,
      color_row().text_box,
      color_row().choose_button,
      color_row().default_button,
      std::get<CheckBoxRow>(layout.rows[1]).box,
      std::get<ComboRow>(layout.rows[2]).label,
      std::get<ComboRow>(layout.rows[2]).list,
      std::get<CheckBoxRow>(layout.rows[3]).box,
      size_row().label,
      size_row().text_box,
      layout.version_label,
      layout.notice_label,
      layout.ok_button,
      layout.cancel_button,
  };
  std::vector<Box> allocated;
  Box client;
  std::string focused;
  GtkSteps steps;
  steps.when_shown(main_title, [&](GtkWindow* window) {
    GtkWidget* fixed = gtk_bin_get_child(GTK_BIN(window));
    GtkAllocation area;
    gtk_widget_get_allocation(fixed, &area);
    client = {area.x, area.y, area.width, area.height};
    GList* children = gtk_container_get_children(GTK_CONTAINER(fixed));
    for (GList* child = children; child != nullptr; child = child->next) {
      gtk_widget_get_allocation(GTK_WIDGET(child->data), &area);
      allocated.push_back({area.x, area.y, area.width, area.height});
    }
    g_list_free(children);
    GtkWidget* focus = gtk_window_get_focus(window);
    if (focus != nullptr && GTK_IS_BUTTON(focus)) focused = gtk_button_get_label(GTK_BUTTON(focus));
    gtk_window_close(window);
  });
  EXPECT_EQ(show(), std::nullopt);
  EXPECT_EQ(client, (Box{0, 0, 380, 297}));
  ASSERT_EQ(allocated.size(), places.size());
  for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(allocated[i], places[i]) << "control " << i;
  EXPECT_EQ(focused, "Seconds");
}

// Names a focused control: a button by its label, a text box by its text.
std::string describe(GtkWidget* widget) {
  if (widget == nullptr) return "nothing";
  if (GTK_IS_ENTRY(widget)) return std::string("text box ") + gtk_entry_get_text(GTK_ENTRY(widget));
  if (gtk_widget_get_ancestor(widget, GTK_TYPE_COMBO_BOX) != nullptr) return "drop-down list";
  if (GTK_IS_BUTTON(widget)) return gtk_button_get_label(GTK_BUTTON(widget));
  return G_OBJECT_TYPE_NAME(widget);
}

// Tab visits the controls in the order they were made, labels left out.
TEST_F(SettingsWindow, TabFollowsTheOrderOfTheControls) {
  std::vector<std::string> visited;
  GtkSteps steps;
  steps.when_shown(main_title, [&visited](GtkWindow* window) {
    for (int i = 0; i < 10; ++i) {
      visited.push_back(describe(gtk_window_get_focus(window)));
      g_signal_emit_by_name(window, "move-focus", GTK_DIR_TAB_FORWARD);
    }
    gtk_window_close(window);
  });
  EXPECT_EQ(show(), std::nullopt);
  const std::vector<std::string> expected{
      "Seconds", "drop-down list", "Wave every minute", "text box 90", "OK", "Cancel",
      "text box #000000", "Choose...", "Default", "Seconds"};
  EXPECT_EQ(visited, expected);
}

// The chooser starts black, then at the colour last chosen in the same window;
// a cancelled chooser changes nothing.
TEST_F(SettingsWindow, ColourChooserFillsTheColourBox) {
  const auto click = [](const char* label) {
    return [label](GtkWindow* window) { gtk_button_clicked(GTK_BUTTON(find_button(window, label))); };
  };
  std::vector<Rgb> starts;
  const auto answer = [&starts](GdkRGBA colour, GtkResponseType response) {
    return [&starts, colour, response](GtkWindow* chooser) {
      GdkRGBA start;
      gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(chooser), &start);
      starts.push_back(rgb_from_unit({start.red, start.green, start.blue}));
      gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(chooser), &colour);
      gtk_dialog_response(GTK_DIALOG(chooser), response);
    };
  };
  GtkSteps steps;
  steps.when_shown(main_title, click("Choose..."));
  steps.when_shown("Color", answer({1.0, 0.4, 0.0, 1.0}, GTK_RESPONSE_OK));
  steps.when_shown(main_title, click("Choose..."));
  steps.when_shown("Color", answer({0.0, 0.0, 1.0, 1.0}, GTK_RESPONSE_CANCEL));
  steps.when_shown(main_title, click("OK"));
  const std::optional<Settings> accepted = show();
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->color("backgroundcolor"), (Rgb{255, 102, 0}));
  EXPECT_EQ(starts, (std::vector<Rgb>{{0, 0, 0}, {255, 102, 0}}));
  EXPECT_TRUE(steps.all_done());
}

// The first text box of the window: the colour box.
GtkEntry* first_text_box(GtkWindow* window) {
  GList* children = gtk_container_get_children(GTK_CONTAINER(gtk_bin_get_child(GTK_BIN(window))));
  GtkEntry* found = nullptr;
  for (GList* child = children; child != nullptr && found == nullptr; child = child->next) {
    if (GTK_IS_ENTRY(child->data)) found = GTK_ENTRY(child->data);
  }
  g_list_free(children);
  return found;
}

// A refused entry is reported in a box that shows the error icon.
TEST_F(SettingsWindow, TheErrorBoxShowsTheErrorIcon) {
  std::string icon;
  bool icon_visible = false;
  GtkSteps steps;
  steps.when_shown(main_title, [](GtkWindow* window) {
    gtk_entry_set_text(first_text_box(window), "#12345");
    gtk_button_clicked(GTK_BUTTON(find_button(window, "OK")));
  });
  steps.when_shown(color_row().caption, [&](GtkWindow* box) {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GtkWidget* image = gtk_message_dialog_get_image(GTK_MESSAGE_DIALOG(box));
    G_GNUC_END_IGNORE_DEPRECATIONS
    if (image != nullptr && GTK_IS_IMAGE(image)) {
      const gchar* name = nullptr;
      gtk_image_get_icon_name(GTK_IMAGE(image), &name, nullptr);
      icon = name == nullptr ? "" : name;
      icon_visible = gtk_widget_get_visible(image);
    }
    gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
  });
  steps.when_shown(main_title, [](GtkWindow* window) { gtk_window_close(window); });
  EXPECT_EQ(show(), std::nullopt);
  EXPECT_EQ(icon, error_icon_name);
  EXPECT_TRUE(icon_visible);
  EXPECT_TRUE(steps.all_done());
}

// On a display of 144 dots per inch every place is half as large again.
TEST_F(SettingsWindow, FollowsTheDisplaysScale) {
  ASSERT_TRUE(start_gtk().ok());
  GtkSettings* settings = gtk_settings_get_default();
  g_object_set(settings, "gtk-xft-dpi", 144 * 1024, nullptr);
  Box client;
  Box ok;
  GtkSteps steps;
  steps.when_shown(main_title, [&](GtkWindow* window) {
    GtkAllocation area;
    gtk_widget_get_allocation(gtk_bin_get_child(GTK_BIN(window)), &area);
    client = {area.x, area.y, area.width, area.height};
    gtk_widget_get_allocation(find_button(window, "OK"), &area);
    ok = {area.x, area.y, area.width, area.height};
    gtk_window_close(window);
  });
  EXPECT_EQ(show(), std::nullopt);
  g_object_set(settings, "gtk-xft-dpi", -1, nullptr);
  EXPECT_EQ(client, (Box{0, 0, 570, 446}));
  EXPECT_EQ(ok, (Box{299, 365, 113, 35}));
}

// A footer line as the window shows it: its whole width in the label's own font and
// the width of the label's place.
struct FooterLine {
  std::string text;
  int text_width = 0;
  int place_width = 0;
  bool cut = false;  // shown with an ellipsis
};

FooterLine measure_line(GtkLabel* label) {
  PangoLayout* shown = gtk_label_get_layout(label);
  PangoLayout* whole = pango_layout_copy(shown);
  pango_layout_set_width(whole, -1);
  pango_layout_set_ellipsize(whole, PANGO_ELLIPSIZE_NONE);
  FooterLine line{gtk_label_get_text(label)};
  pango_layout_get_pixel_size(whole, &line.text_width, nullptr);
  g_object_unref(whole);
  GtkAllocation area;
  gtk_widget_get_allocation(GTK_WIDGET(label), &area);
  line.place_width = area.width;
  line.cut = pango_layout_is_ellipsized(shown) != 0;
  return line;
}

// The window's labels whose text is one of `texts`.
std::vector<FooterLine> measure_lines(GtkWindow* window, const std::vector<std::string>& texts) {
  std::vector<FooterLine> lines;
  GList* children = gtk_container_get_children(GTK_CONTAINER(gtk_bin_get_child(GTK_BIN(window))));
  for (GList* child = children; child != nullptr; child = child->next) {
    if (!GTK_IS_LABEL(child->data)) continue;
    const std::string text = gtk_label_get_text(GTK_LABEL(child->data));
    if (std::find(texts.begin(), texts.end(), text) != texts.end()) lines.push_back(measure_line(GTK_LABEL(child->data)));
  }
  g_list_free(children);
  return lines;
}

// The program's footer lines stand whole in their places of 168 logical pixels, at
// every scale from 75 % to 300 % in steps of 6.25 %: the font's size and the place's
// width are rounded apart, and small fonts are hinted wider.
TEST_F(SettingsWindow, TheFooterLinesFitWholeAtEveryScale) {
  ASSERT_TRUE(start_gtk().ok());
  GtkSettings* settings = gtk_settings_get_default();
  const std::string version = "Version " + std::string(shell::product_version());
  const std::string notice(shell::notice_line);
  for (int dpi = 72; dpi <= 288; dpi += 6) {
    g_object_set(settings, "gtk-xft-dpi", dpi * 1024, nullptr);
    std::vector<FooterLine> lines;
    GtkSteps steps;
    steps.when_shown(main_title, [&](GtkWindow* window) {
      lines = measure_lines(window, {version, notice});
      gtk_window_close(window);
    });
    const auto shown = show_settings_dialog("Quarn", shell::product_version(), notice, builtin_settings(), {});
    ASSERT_TRUE(shown.ok()) << shown.error().message;
    ASSERT_EQ(lines.size(), 2u) << "at " << dpi << " dpi";
    for (const FooterLine& line : lines) {
      EXPECT_EQ(line.place_width, scale_pixels(168, dpi)) << line.text << " at " << dpi << " dpi";
      EXPECT_LE(line.text_width, line.place_width) << line.text << " at " << dpi << " dpi";
      EXPECT_FALSE(line.cut) << line.text << " at " << dpi << " dpi";
    }
  }
  g_object_set(settings, "gtk-xft-dpi", -1, nullptr);
}

}  // namespace
}  // namespace quarn::config_dialog
