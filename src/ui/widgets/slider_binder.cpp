#include "ui/widgets/slider_binder.h"

#include <QLineEdit>
#include <QSlider>

#include <algorithm>
#include <cmath>

#include "ui/widgets/box_number_text.h"

namespace tolvane::ui {

SliderBinder::SliderBinder(QSlider* slider, QLineEdit* box, std::string pattern)
    : QObject(slider), slider_(slider), box_(box), pattern_(std::move(pattern)) {
  // actionTriggered comes only from the user (drag, keys, wheel, clicks on the groove), never
  // from setValue.
  connect(slider, &QAbstractSlider::actionTriggered, this, &SliderBinder::sliderActed);
  connect(box, &QLineEdit::textChanged, this, &SliderBinder::boxChanged);
  boxChanged();
}

void SliderBinder::sliderActed(int action) {
  if (!slider_ || !box_ || action == QAbstractSlider::SliderNoAction) return;
  // The position is already moved; the value follows after this signal.
  const QString shown = format(slider_->sliderPosition(), pattern_);
  if (shown != box_->text()) box_->setText(shown);
}

void SliderBinder::boxChanged() {
  if (!slider_ || !box_) return;
  // The slider shows the integer part of the typed value; a negative value leaves it where it
  // is, and a value beyond its range puts it at the end (OK refuses such a value anyway).
  const double v = leadingNumber(box_->text());
  if (!(v >= 0)) return;
  const double whole = std::trunc(std::min(v, double(slider_->maximum())));
  slider_->setValue(static_cast<int>(std::max(whole, double(slider_->minimum()))));
}

}  // namespace tolvane::ui
