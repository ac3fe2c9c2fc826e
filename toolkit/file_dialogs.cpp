#include "file_dialogs.h"

#include <gtkmm/filechooserdialog.h>
#include <gtkmm/filefilter.h>
#include <gtkmm/label.h>
#include <glibmm/fileutils.h>
#include <glibmm/miscutils.h>

#include <map>
#include <string>

#include "file_type.h"
#include "modal.h"
#include "text.h"

namespace toolkit {

namespace {

// The name to test against the extensions: the display name, without the
// note that GLib appends to the display name of a name that is not valid
// UTF-8 (its bad bytes show as U+FFFD; the extension is kept). The filter
// asks GTK for nothing else: the location entry's completion leaks the path
// that it makes for a filter that asks for the file name, one for each file
// on each key, and it leaves the fields that `contains` does not name unset.
std::string NameToMatch(const GtkFileFilterInfo& info) {
  if ((info.contains & GTK_FILE_FILTER_DISPLAY_NAME) == 0 || info.display_name == nullptr) {
    return {};
  }
  std::string name = info.display_name;
  const std::string note = g_dgettext("glib20", " (invalid encoding)");
  if (name.size() > note.size() && name.compare(name.size() - note.size(), note.size(), note) == 0) {
    name.erase(name.size() - note.size());
  }
  return name;
}

gboolean FilterAccepts(const GtkFileFilterInfo* info, gpointer data) {
  const std::string name = info != nullptr ? NameToMatch(*info) : std::string();
  if (name.empty()) return FALSE;
  // Extensions match whatever their letter case, as FileTypeAccepts does.
  return FileTypeAccepts(*static_cast<const std::string*>(data), name) ? TRUE : FALSE;
}

void AddFilter(Gtk::FileChooserDialog& dialog, const std::string& type_name) {
  if (type_name.empty()) return;
  auto filter = Gtk::FileFilter::create();
  const RegisteredFileType* type = FindRegisteredFileType(type_name);
  std::string label = type_name;
  if (type != nullptr) {
    label += " (" + ReplaceAll(type->extensions, ";", ", ") + ")";
  }
  filter->set_name(label);
  gtk_file_filter_add_custom(
      filter->gobj(),
      GTK_FILE_FILTER_DISPLAY_NAME,
      &FilterAccepts, new std::string(type_name),
      [](gpointer data) { delete static_cast<std::string*>(data); });
  dialog.add_filter(filter);
}

// The folder last chosen in each dialog while the program runs, by the
// dialog's kind and title.
std::map<std::string, std::string>& ChosenFolders() {
  static std::map<std::string, std::string> folders;
  return folders;
}

FolderItemRef Run(Gtk::FileChooserDialog& dialog, const FolderItemDialog& settings,
                  const char* accept) {
  dialog.add_button("_Cancel", Gtk::RESPONSE_CANCEL);
  dialog.add_button(accept, Gtk::RESPONSE_ACCEPT);
  dialog.set_default_response(Gtk::RESPONSE_ACCEPT);
  AddFilter(dialog, settings.Filter);
  // The prompt is a line of text in the dialog, beside the filter.
  if (!settings.PromptText.empty()) {
    auto* prompt = Gtk::manage(new Gtk::Label(settings.PromptText));
    prompt->set_line_wrap(true);
    prompt->set_xalign(0.0f);
    prompt->show();
    dialog.set_extra_widget(*prompt);
  }
  // The dialog opens where the user last chose a file in it, else in the
  // working directory; never in the recently used files.
  const std::string key = std::string(accept) + "\n" + dialog.get_title();
  const auto chosen = ChosenFolders().find(key);
  const std::string folder =
      chosen != ChosenFolders().end() && Glib::file_test(chosen->second, Glib::FILE_TEST_IS_DIR)
          ? chosen->second
          : Glib::get_current_dir();
  dialog.set_current_folder(folder);
  const int response = RunModal(dialog);
  if (response != Gtk::RESPONSE_ACCEPT) return nullptr;
  const std::string path = dialog.get_filename();
  if (path.empty()) return nullptr;
  ChosenFolders()[key] = Glib::path_get_dirname(path);
  return std::make_shared<FolderItem>(path);
}

}  // namespace

FolderItemRef OpenFileDialog::ShowModal() {
  Gtk::FileChooserDialog dialog(Title.empty() ? PromptText : Title, Gtk::FILE_CHOOSER_ACTION_OPEN);
  return Run(dialog, *this, "_Open");
}

FolderItemRef SaveFileDialog::ShowModal() {
  Gtk::FileChooserDialog dialog(Title.empty() ? PromptText : Title, Gtk::FILE_CHOOSER_ACTION_SAVE);
  dialog.set_do_overwrite_confirmation(true);
  if (!SuggestedFileName.empty()) dialog.set_current_name(SuggestedFileName);
  return Run(dialog, *this, "_Save");
}

}  // namespace toolkit
