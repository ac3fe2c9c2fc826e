/*
 * The batch outlives the apply call, so its destructor loads changed sheets last.
 */
#include "set_properties.h"

#include "description.h"
#include "style.h"

namespace toolkit {

void _SetProperties(DesktopObject& object, std::string_view description) {
  const WidgetStyle::Batch batch;
  ApplyDescription(object, description);
}

}  // namespace toolkit
