#pragma once

#include <QString>

#include <string_view>

#include "data/number_to_text.h"
#include "data/text_utils.h"

namespace tolvane::ui {

// A number as a box shows it, by pattern ("0.00") in the C locale.
inline QString format(double value, std::string_view pattern) {
  return QString::fromStdString(data::FormatNumber(value, pattern));
}

// The leading number of a box's text; text that does not begin with a number counts 0.
inline double leadingNumber(const QString& text) { return data::LeadingNumber(text.toStdString()); }

}  // namespace tolvane::ui
