#include "wind/design_host.h"

#include <map>
#include <stdexcept>

#include "data/project_session.h"
#include "ui/messages.h"

namespace tolvane::wind {

void CoefficientDialogs::add(const std::string& name, CoefficientDialogFunction dialog) {
  if (dialog)
    dialogs_[name] = std::move(dialog);
  else
    dialogs_.erase(name);
}

bool CoefficientDialogs::show(const std::string& name, CoefficientDialogRequest& request) const {
  const auto it = dialogs_.find(name);
  if (it == dialogs_.end()) {
    ShowNotAvailable(request.host.services().messages(), "The coefficient dialog " + name);
    return false;
  }
  // A copy: the dialog may add or replace entries while it runs.
  const CoefficientDialogFunction dialog = it->second;
  return dialog(request);
}

DesignHost::DesignHost() = default;
DesignHost::~DesignHost() = default;

ui::Services DesignHost::services() const { return {}; }

data::ProjectSession& DesignHost::projectState() {
  if (!ownState_) ownState_ = std::make_unique<data::ProjectSession>();
  return *ownState_;
}

bool DesignHost::showCoefficientDialog(const std::string& name, CoefficientDialogRequest&) {
  ShowNotAvailable(services().messages(), "The coefficient dialog " + name);
  return false;
}

void DesignHost::showWindSpeedMap(QWidget*) {
  ShowNotAvailable(services().messages(), "The basic wind speed map");
}

void DesignHost::showTopography(QWidget*, int) {
  ShowNotAvailable(services().messages(), "The topography picture");
}

void DesignHost::showGeometry(QWidget*, int) {
  ShowNotAvailable(services().messages(), "The geometry dialog");
}

DesignHost& LentHost::operator*() const {
  if (!host_)
    throw std::logic_error("A kept design dialog was asked for its host between showings");
  return *host_;
}

std::string FigureDialogName(int system, int figure) {
  switch (figure) {
    case 1:
      return "Fig66";
    case 2:
      return "Fig610";
    case 3:
    case 4:
    case 5:
    case 6:
      return "Fig611";
    case 7:
      return "Fig617";
    case 8:
      return system == 0 ? "Figure68" : "Figure68comp";
    case 9:
      return system == 0 ? "Figure67" : "Fig616";
    default:
      return {};
  }
}

std::string TableDialogName(int table) {
  static const char* const names[] = {"Figure618", "Fig619",    "Figure620",   "Figure619",
                                      "Figure621", "Figure622", "TableSpecial"};
  return table >= 1 && table <= 7 ? names[table - 1] : std::string();
}

void ShowNotAvailable(ui::MessageService& messages, const std::string& what) {
  messages.show(what + " is not available yet.", "Information", ui::Icon::Information,
                ui::Buttons::Ok);
}

}  // namespace tolvane::wind
