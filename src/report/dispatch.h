#pragma once
// Choosing the report template from the design choices of the project.

#include <string>
#include <vector>

#include "data/design_parameters.h"
#include "report/catalogue.h"
#include "ui/messages.h"

namespace tolvane::report {

struct Dispatch {
  enum class Outcome {
    Template,         // `entry` is the template
    NoTemplate,       // no template serves the combination
    RatioOutOfRange,  // a free-roof height-to-width check failed; `message`, `icon`
    InvalidRoofType,  // free-roof type outside the figure's range; `message`
  };
  Outcome outcome = Outcome::NoTemplate;
  const CatalogueEntry* entry = nullptr;
  std::string message;
  ui::Icon icon = ui::Icon::None;
  // The named design inputs the choice was made from, in the order it consulted them: the input
  // check asks for these before it trusts the choice.
  std::vector<const char*> read;
};

// The template the design choices select (the project data's one reading, ReadDesignParameters;
// the lengths matter only for open structures under the analytical procedure).
Dispatch ChooseTemplate(const data::DesignParameters& choice);

// Message texts of the checks.
inline constexpr const char* kNote5RatioMessage =
    "Structure height \\ Structure width out of range for Note 5 to apply.  Valid range is 0.05 to "
    "0.25";
inline constexpr const char* kRatioMessage =
    "Structure height / Structure width must be greater than or equal to 0.25 and less than or "
    "equal to 1.0 ";
inline constexpr const char* kInvalidRoofTypeMessage = "Invalid roof type";
inline constexpr const char* kNoTemplateMessage =
    "No report template serves this combination of design choices. The report has been cleared; "
    "choose another structure type, figure or gust effect factor method.";

}  // namespace tolvane::report
