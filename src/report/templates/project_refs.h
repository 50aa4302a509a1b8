#pragma once
// References into the project data book "WindData" as the template formulas write them. Defined
// names are book-wide there, so the sheet part only documents where the quantity lives.

#include <string>

namespace tolvane::report::templates {

inline std::string S1(const std::string& name) { return "[WindData]Sheet1!" + name; }
inline std::string S3(const std::string& name) { return "[WindData]Sheet3!" + name; }

}  // namespace tolvane::report::templates
