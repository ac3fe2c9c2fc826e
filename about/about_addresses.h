#pragma once

#include <string>

// The web addresses the About window links to. An empty address shows no
// link: nothing to click for it.
struct AboutAddresses {
  std::string website;
  std::string donate;
};

// The addresses that About windows are built with: the build's settings
// (QUILL_WEBSITE_URL, QUILL_DONATE_URL) unless replaced before the window is
// built.
AboutAddresses& AboutWindowAddresses();
