#pragma once
// What the design-parameters dialog reaches outside itself: the project that opens it passes a
// DesignHost in. The dialog reports its outcome to the host (the report must be rebuilt, the
// status panels show the project's values again) and asks it for the windows it opens (the
// coefficient dialogs, the wind speed map, the topography picture, the geometry dialog). Every
// member has a neutral default: nothing to rebuild, and "... is not available yet." for a window.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/services.h"

class QWidget;

namespace tolvane::workbook {
class Book;
}
namespace tolvane::data {
struct ProjectSession;
}

namespace tolvane::wind {

class WindPropForm;
class DesignHost;

// What a coefficient dialog gets when the design-parameters dialog opens it: the project data,
// the open dialog's form (its Figure, BuildingWidth, BuildingDepth and BuildingHeight), the
// window to be modal over (null in headless use) and the form's host, the project the dialog
// reports to and asks for the windows it opens itself.
struct CoefficientDialogRequest {
  workbook::Book& wind;
  WindPropForm& form;
  QWidget* parent;
  DesignHost& host;
};
// Shows the dialog modally; true when it was closed with OK (its values then stored).
using CoefficientDialogFunction = std::function<bool(CoefficientDialogRequest&)>;

// The coefficient dialogs of a project, under their window names: "Fig66", "Fig610", "Fig611",
// "Fig617", "Figure67", "Figure68", "Figure68comp", "Fig616" for the building figures and
// "Figure618", "Fig619", "Figure620", "Figure619", "Figure621", "Figure622", "TableSpecial" for
// the tables of open buildings and other structures (FigureDialogName and TableDialogName give
// the name for a code). Adding again replaces; an empty function removes.
class CoefficientDialogs {
 public:
  void add(const std::string& name, CoefficientDialogFunction dialog);
  bool has(const std::string& name) const { return dialogs_.count(name) != 0; }
  // Shows the dialog, or tells the user that it is not available yet and answers false.
  bool show(const std::string& name, CoefficientDialogRequest& request) const;

 private:
  std::map<std::string, CoefficientDialogFunction> dialogs_;
};

class DesignHost {
 public:
  DesignHost();
  virtual ~DesignHost();

  // The dialog closed having changed what the report reads: the report is rebuilt.
  virtual void rebuildReport() {}
  // The status panels show the project's values again.
  virtual void refreshStatus() {}
  // The messages and status panels of the dialog's project; for a host without a project of its
  // own, the stand-ins of a run without windows (messages answer their default button unseen).
  virtual ui::Services services() const;
  // The state of the dialog's project (the coefficient dialogs' accepted, modified and
  // out-of-date flags, the free-roof choice, the manual); a host without a project of its own
  // keeps one of its own.
  virtual data::ProjectSession& projectState();

  // The coefficient dialog `name`, modal; true when accepted (its values stored).
  virtual bool showCoefficientDialog(const std::string& name, CoefficientDialogRequest& request);
  // The basic wind speed map, modal over parent.
  virtual void showWindSpeedMap(QWidget* parent);
  // The topography picture of hill type 0..3, modal over parent.
  virtual void showTopography(QWidget* parent, int hillType);
  // The geometry dialog on the given tab (1: wall geometry), modal over parent.
  virtual void showGeometry(QWidget* parent, int tab);

 private:
  std::unique_ptr<data::ProjectSession> ownState_;
};

// The host of a form whose dialog the program keeps between showings (the design-parameters
// and simplified-procedure dialogs). The form is made with the host that first opens it; each
// later showing lends it the host that opens it then, and the showing's end takes it back (see
// HostForShowing, src/wind/gui/host_for_showing.h). Between showings the kept dialog holds no
// host, so it never reaches a project that is gone by then; asking for one then is a fault of
// the program and throws std::logic_error.
class LentHost {
 public:
  explicit LentHost(DesignHost& host) : host_(&host) {}
  DesignHost& operator*() const;
  DesignHost* operator->() const { return &**this; }
  void lend(DesignHost& host) { host_ = &host; }
  void takeBack() { host_ = nullptr; }

 private:
  DesignHost* host_;
};

// The dialog of a building figure code (1..9) under a system (0, 1); empty when none.
std::string FigureDialogName(int system, int figure);
// The dialog of a table code (1..7) of open buildings and other structures; empty when none.
std::string TableDialogName(int table);

// The message of a window that a later version brings: "<what> is not available yet."
void ShowNotAvailable(ui::MessageService& messages, const std::string& what);

}  // namespace tolvane::wind
