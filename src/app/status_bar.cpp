#include "app/status_bar.h"

#include "data/project_session.h"
#include "data/design_parameters.h"
#include "data/number_to_text.h"
#include "ui/messages.h"
#include "workbook/book.h"

namespace tolvane::app {

std::array<std::string, 5> StatusBarTexts(const workbook::Book& wind) {
  // The quiet reads give 0 for a name the book lacks; the status bar never reports it.
  const data::DesignParameters project = data::ReadDesignParametersQuietly(wind);
  const float speed = project.windSpeed;
  const int category = project.category;
  const int exposure = project.exposure;
  const float height = project.height;

  std::array<std::string, 5> t;
  t[0] = " Press F1 for Help";
  t[1] = " V = " + data::FormatNumber(speed, "0.00") + " mph ";
  static constexpr double kImportance[] = {0.87, 1.00, 1.15, 1.15, 0.77};
  t[2] = " I = ";
  if (category >= 0 && category <= 4)
    t[2] += data::FormatNumber(kImportance[category], "0.00") + " ";
  static constexpr const char* kExposure[] = {"A", "B", "C", "D"};
  t[3] = " Exposure = ";
  if (exposure >= 0 && exposure <= 3) t[3] += kExposure[exposure];
  t[4] = " Height = " + data::FormatNumber(height, "0.00") + " ft ";
  return t;
}

void UpdateStatusBar(const data::ProjectSession& state, ui::StatusSink& status) {
  const auto* wind = state.windBook;
  if (!wind) {
    status.setPanelText(1, " Press F1 for Help");
    return;
  }
  auto texts = StatusBarTexts(*wind);
  // The last report's note on an outline that disagrees with the building stays in sight.
  if (!state.outlineNote.empty()) texts[0] = state.outlineNote;
  for (int i = 0; i < 5; ++i) status.setPanelText(i + 1, texts[static_cast<std::size_t>(i)]);
}

}  // namespace tolvane::app
