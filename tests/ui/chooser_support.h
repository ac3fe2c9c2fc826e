#pragma once

#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>
#include <gtkmm/filechooserdialog.h>

#include <string>
#include <vector>

// What a GTK file chooser shows a user, read from its widgets.
namespace chooser {

// The dialog's text entry that has the keyboard focus, or null.
Gtk::Entry* FocusedEntry(Gtk::Dialog& dialog);

// The names that the location entry's completion lists in its pop-up now;
// empty while no pop-up is shown.
std::vector<std::string> CompletionRows();

// The names in the chooser's file list, as its rows show them (folders
// and the files its filter lets through).
std::vector<std::string> ListedNames(Gtk::FileChooserDialog& dialog);

// Double-clicks the file list's row that shows `name` through the X server;
// false when no such row is shown.
bool DoubleClickRow(Gtk::FileChooserDialog& dialog, const std::string& name);

// The names of the filters the chooser offers, in order.
std::vector<std::string> FilterNames(Gtk::FileChooserDialog& dialog);

}  // namespace chooser
