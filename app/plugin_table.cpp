/*
 * Keeps one modifiable table of button-kit rows, built on first call.
 */
#include "app/startup.h"
#include "custom_buttons/desktop_custom_button.h"

std::vector<toolkit::PluginRow>& PluginTable() {
  static std::vector<toolkit::PluginRow> table = CustomButtonKitRows();
  return table;
}
