#include "file_dialogs.h"

#include <gtkmm/filechooserdialog.h>
#include <gtkmm/filefilter.h>

#include "file_type.h"
#include "modal.h"
#include "text.h"

namespace toolkit {

namespace {

void AddFilter(Gtk::FileChooserDialog& dialog, const std::string& type_name) {
  if (type_name.empty()) return;
  auto filter = Gtk::FileFilter::create();
  const RegisteredFileType* type = FindRegisteredFileType(type_name);
  std::string label = type_name;
  if (type != nullptr) {
    label += " (" + ReplaceAll(type->extensions, ";", ", ") + ")";
  }
  filter->set_name(label);
  // Extensions match whatever their letter case, as FileTypeAccepts does.
  filter->add_custom(Gtk::FILE_FILTER_DISPLAY_NAME,
                     [type_name](const Gtk::FileFilter::Info& info) {
                       return FileTypeAccepts(type_name, info.display_name);
                     });
  dialog.add_filter(filter);
}

FolderItemRef Run(Gtk::FileChooserDialog& dialog, const FolderItemDialog& settings,
                  const char* accept) {
  dialog.add_button("_Cancel", Gtk::RESPONSE_CANCEL);
  dialog.add_button(accept, Gtk::RESPONSE_ACCEPT);
  dialog.set_default_response(Gtk::RESPONSE_ACCEPT);
  AddFilter(dialog, settings.Filter);
  if (!settings.PromptText.empty()) {
    // GTK's chooser has no prompt line of its own: the title bar carries it
    // when no title was given, otherwise it goes below the title as a tooltip.
    dialog.set_tooltip_text(settings.PromptText);
  }
  if (RunModal(dialog) != Gtk::RESPONSE_ACCEPT) return nullptr;
  const std::string path = dialog.get_filename();
  if (path.empty()) return nullptr;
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
