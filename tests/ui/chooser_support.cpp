/*
 * Reads what a GTK file chooser and its completion pop-up display by walking the live widgets. One
 * recursive walk gathers the mapped tree views; the file list is picked from them by its column
 * title, and completion rows come from the visible pop-up windows. Row text is taken from the cell
 * renderer after it is loaded for that row, so callers compare what a user sees. The dialog has to
 * be mapped first: until then the file list is not found, and its readers return an empty list or
 * false.
 */
#include "chooser_support.h"

#include <gtkmm/cellrenderertext.h>
#include <gtkmm/filefilter.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <functional>

#include "xkit.h"

namespace chooser {

namespace {

// Appends parents before children. An unmapped widget ends its whole branch, so tree views on
// hidden pages are left out.
void FindTrees(Gtk::Widget& widget, std::vector<Gtk::TreeView*>& out) {
  if (!widget.get_mapped()) return;
  if (auto* tree = dynamic_cast<Gtk::TreeView*>(&widget)) out.push_back(tree);
  if (auto* container = dynamic_cast<Gtk::Container*>(&widget)) {
    for (Gtk::Widget* child : container->get_children()) FindTrees(*child, out);
  }
}

// The file list: the mapped tree view whose first column is the names'.
Gtk::TreeView* FileList(Gtk::FileChooserDialog& dialog) {
  std::vector<Gtk::TreeView*> trees;
  FindTrees(dialog, trees);
  for (Gtk::TreeView* tree : trees) {
    // The title is compared as GTK's untranslated text, so the lookup depends on the tests running
    // without a translation.
    if (tree->get_n_columns() > 0 && tree->get_column(0)->get_title() == "Name") return tree;
  }
  return nullptr;
}

// The text the column's text cell shows for the row.
std::string ShownText(Gtk::TreeViewColumn& column, const Glib::RefPtr<Gtk::TreeModel>& model,
                      const Gtk::TreeModel::iterator& row) {
  // Loads the row's values into the shared renderers. Without this call the text property would
  // still hold whichever row was loaded last.
  column.cell_set_cell_data(model, row, false, false);
  for (Gtk::CellRenderer* cell : column.get_cells()) {
    if (auto* text = dynamic_cast<Gtk::CellRendererText*>(cell)) {
      return text->property_text().get_value();
    }
  }
  return "";
}

}  // namespace

Gtk::Entry* FocusedEntry(Gtk::Dialog& dialog) {
  auto* entry = dynamic_cast<Gtk::Entry*>(dialog.get_focus());
  // get_focus() names the window's focus widget even while another window is active; has_focus()
  // also requires that it really receives the keys.
  return entry != nullptr && entry->has_focus() ? entry : nullptr;
}

std::vector<std::string> CompletionRows() {
  std::vector<std::string> rows;
  for (Gtk::Window* w : Gtk::Window::list_toplevels()) {
    // Menus and tooltips can be pop-ups too; they add nothing unless they hold a tree view with a
    // model.
    if (!w->get_visible() || w->get_window_type() != Gtk::WINDOW_POPUP) continue;
    std::vector<Gtk::TreeView*> trees;
    FindTrees(*w, trees);
    for (Gtk::TreeView* tree : trees) {
      auto model = tree->get_model();
      if (!model || tree->get_n_columns() == 0) continue;
      for (const auto& row : model->children()) {
        rows.push_back(ShownText(*tree->get_column(0), model, row));
      }
    }
  }
  return rows;
}

std::vector<std::string> ListedNames(Gtk::FileChooserDialog& dialog) {
  std::vector<std::string> names;
  Gtk::TreeView* tree = FileList(dialog);
  if (tree == nullptr || !tree->get_model()) return names;
  auto model = tree->get_model();
  for (const auto& row : model->children()) {
    names.push_back(ShownText(*tree->get_column(0), model, row));
  }
  return names;
}

bool DoubleClickRow(Gtk::FileChooserDialog& dialog, const std::string& name) {
  Gtk::TreeView* tree = FileList(dialog);
  if (tree == nullptr || !tree->get_model()) return false;
  auto model = tree->get_model();
  for (const auto& row : model->children()) {
    // If two rows show the same name, the first one is clicked.
    if (ShownText(*tree->get_column(0), model, row) != name) continue;
    Gdk::Rectangle cell;
    tree->get_cell_area(model->get_path(row), *tree->get_column(0), cell);
    int wx = 0, wy = 0;
    // The cell area is relative to the tree's inner window, below the column header. Without the
    // conversion the click would land too high by the header's height.
    tree->convert_bin_window_to_widget_coords(cell.get_x() + cell.get_width() / 2,
                                              cell.get_y() + cell.get_height() / 2, wx, wy);
    xkit::Click(*tree, wx, wy, 2);
    return true;
  }
  return false;
}

std::vector<std::string> FilterNames(Gtk::FileChooserDialog& dialog) {
  std::vector<std::string> names;
  for (const auto& filter : dialog.list_filters()) names.push_back(filter->get_name());
  return names;
}

}  // namespace chooser
