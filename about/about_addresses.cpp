/*
 * Keeps one changeable address pair, filled at the first call.
 */
#include "about/about_addresses.h"

AboutAddresses& AboutWindowAddresses() {
  static AboutAddresses addresses{QUILL_WEBSITE_URL, QUILL_DONATE_URL};
  return addresses;
}
