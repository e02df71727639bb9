#include "shell/config_dialog/error_box.h"

#include <string>

namespace quarn::config_dialog {
namespace {

// GTK 3 message boxes no longer show an icon of their own; an error box should.
void show_error_icon(GtkMessageDialog* box) {
  GtkWidget* icon = gtk_image_new_from_icon_name(error_icon_name, GTK_ICON_SIZE_DIALOG);
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_message_dialog_set_image(box, icon);
  G_GNUC_END_IGNORE_DEPRECATIONS
  gtk_widget_show(icon);
}

}  // namespace

void show_error_box(GtkWindow* owner, std::string_view caption, std::string_view message) {
  const auto flags = static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT);
  GtkWidget* box = gtk_message_dialog_new(owner, flags,
                                          GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s",
                                          std::string(message).c_str());
  gtk_window_set_title(GTK_WINDOW(box), std::string(caption).c_str());
  show_error_icon(GTK_MESSAGE_DIALOG(box));
  gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
  gtk_window_present(GTK_WINDOW(box));
  // The box goes with its owner; our own reference keeps it valid for the destroy
  // below even when the owner took it down while it was running.
  g_object_ref(box);
  gtk_dialog_run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
  g_object_unref(box);
}

}  // namespace quarn::config_dialog
