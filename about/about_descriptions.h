#pragma once

#include <string>

// The About window's own design-time values and its controls'.
const std::string& WinAboutWindowDescription();
const std::string& LblAppNameDescription();
const std::string& LblVersionDescription();
const std::string& LblCreditsDescription();
const std::string& LblWebsiteDescription();
const std::string& ImgDonateDescription();
const std::string& LblDonateDescription();
const std::string& BtnLicenseDescription();
const std::string& BtnAboutOKDescription();

// The licence-agreement window's own design-time values and its controls'.
const std::string& WinLicenseWindowDescription();
const std::string& TxtLicenseDescription();
const std::string& BtnLicenseOKDescription();
