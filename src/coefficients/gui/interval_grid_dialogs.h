#pragma once
// The three per-interval grid dialogs: Figure619 (chimneys, tanks and similar structures,
// Fig. 6-21), Figure622 (trussed towers, Fig. 6-23) and TableSpecial (the special case). Each
// shows the height intervals beside one value column (two for the special case) in a grid that
// takes typed entries and has the Edit popup menu on the right mouse button.

#include <memory>

#include "coefficients/gui/coefficient_dialog.h"
#include "coefficients/interval_grid_models.h"

namespace tolvane::coefficients {

// What the three share: the grid book and its view (object name "F1Book1"), the captions of its
// columns, typed entries checked against the column's rule, the popup menu and its shortcuts.
// The view shows the captioned columns and the interval rows only.
class IntervalGridDialog : public CoefficientDialog {
  Q_OBJECT
 public:
  IntervalGridDialog(workbook::Book& wind, wind::DesignHost& host, const QString& name,
                     const QString& caption, std::unique_ptr<workbook::Book> grid,
                     const QStringList& captions, const GridMenuCaptions& menu, QWidget* parent);
  ~IntervalGridDialog() override;

  workbook::Book& grid() const { return *grid_; }
  workbook::view::GridView* gridView() const { return view_; }

 protected:
  // The number of height intervals: the rows the grid shows and takes entries in.
  int rows() const { return rows_; }
  void setRows(int rows);
  // After a failed grid check: the offending cell in view and the grid focused.
  std::string focusGridOn(const std::string& failed);

 private:
  std::unique_ptr<workbook::Book> grid_;
  workbook::view::GridView* view_;
  int rows_ = 0;
};

class ChimneysDialog : public IntervalGridDialog {
  Q_OBJECT
 public:
  explicit ChimneysDialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent = nullptr);
  void load() override;
  ChimneysState state() const;
  void setState(const ChimneysState& s);

 protected:
  std::string validate() override;
  void store() override;

 private:
  ui::OptionGroup* cross_;
  QCheckBox* rooftop_;
  QLabel* afbhLabel_;
  ui::RuleLineEdit* afbh_;
};

class TrussedTowersDialog : public IntervalGridDialog {
  Q_OBJECT
 public:
  explicit TrussedTowersDialog(workbook::Book& wind, wind::DesignHost& host,
                               QWidget* parent = nullptr);
  void load() override;
  TrussedTowersState state() const;
  void setState(const TrussedTowersState& s);

 protected:
  std::string validate() override;
  void store() override;

 private:
  ui::OptionGroup* cross_;
  ui::OptionGroup* shape_;
  ui::OptionGroup* direction_;
  QGroupBox* directionFrame_;
};

class TableSpecialDialog : public IntervalGridDialog {
  Q_OBJECT
 public:
  explicit TableSpecialDialog(workbook::Book& wind, wind::DesignHost& host,
                              QWidget* parent = nullptr);
  void load() override;
  TableSpecialState state() const;

 protected:
  std::string validate() override;
  void store() override;

 private:
  ui::RuleLineEdit* kd_;
};

// Show the dialog modally over parent on the project data; true when it was closed with OK.
bool ShowChimneys(workbook::Book& wind, QWidget* parent, wind::DesignHost& host);
bool ShowTrussedTowers(workbook::Book& wind, QWidget* parent, wind::DesignHost& host);
bool ShowTableSpecial(workbook::Book& wind, QWidget* parent, wind::DesignHost& host);

}  // namespace tolvane::coefficients
