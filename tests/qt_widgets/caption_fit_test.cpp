// Every caption and label text of the three windows fits the room its
// control leaves for it, in the font the control shows it in: a single line
// across the control's width and height, a text that wraps within the
// control's height.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <string>

#include "framework/controls/desktop_label.h"
#include "framework/qt/testing_qt.h"
#include "info/program_name.h"
#include "tests/info/info_fixture.h"
#include "tests/support/program_fixture.h"

namespace {

using framework::testing::WidgetOf;

// Where a push button draws its caption: inside its frame and margins.
QRect CaptionRoom(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  if (button.isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

// The bevel button draws its caption 4 pixels inside its sides.
QRect CaptionRoom(const QAbstractButton& button) { return button.rect().adjusted(4, 0, -4, 0); }

void ExpectFits(const QWidget& widget, const QString& text, const QRect& room, bool wraps) {
  const QFontMetrics metrics(widget.font());
  const std::string what = widget.objectName().toStdString() + " \"" + text.toStdString() + "\"";
  if (wraps) {
    const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, text);
    EXPECT_LE(needed.height(), room.height()) << what << " wraps below its label";
    return;
  }
  EXPECT_LE(metrics.horizontalAdvance(text), room.width()) << what << " is wider than its control";
  EXPECT_LE(metrics.height(), room.height()) << what << " is taller than its control";
}

void ExpectEveryTextFits(const framework::DesktopWindow& window) {
  for (const auto& control : window.Controls()) {
    QWidget* widget = WidgetOf(*control);
    widget->setObjectName(QString::fromStdString(control->Name()));
    if (auto* label = qobject_cast<QLabel*>(widget))
      ExpectFits(*label, label->text(), label->contentsRect(), label->wordWrap());
    else if (auto* button = qobject_cast<QPushButton*>(widget))
      ExpectFits(*button, button->text(), CaptionRoom(*button), false);
    else if (auto* bevel = qobject_cast<QAbstractButton*>(widget))
      ExpectFits(*bevel, bevel->text(), CaptionRoom(*bevel), false);
  }
}

class CaptionFit : public info_test::InformationWindowsTest {};

TEST_F(CaptionFit, AboutWindow) {
  auto window = winAbout::ImplicitInstance();
  // The name the shipped program shows, rather than this test program's.
  window->lblProgramName()->SetText(ProgramNameFrom(PRISMELLE_EXECUTABLE_NAME));
  ExpectEveryTextFits(*window);
  EXPECT_EQ(QFontInfo(WidgetOf(*window->btnLicense())->font()).family(), "Liberation Sans")
      << "the \"System\" font is missing";
}

TEST_F(CaptionFit, LicenceWindow) { ExpectEveryTextFits(*winLicense::ImplicitInstance()); }

TEST(MainWindowCaptionFit, InstructionsLabel) { ExpectEveryTextFits(*test_support::FreshMainWindow()); }

}  // namespace
