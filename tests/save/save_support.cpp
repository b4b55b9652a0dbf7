#include "tests/save/save_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>

#include "framework/qt/testing_qt.h"
#include "framework/testing.h"
#include "tests/support/program_fixture.h"

namespace save_test {

SaveDialogAnswers::SaveDialogAnswers() {
  framework::testing::AnswerSaveDialogs([this](const framework::SaveFileDialog& dialog) {
    const auto folder = dialog.InitialFolder();
    seen_.push_back({folder ? folder->NativePath() : "", dialog.SuggestedFileName(), dialog.Filter()});
    return answer_.empty() ? nullptr : std::make_shared<framework::FolderItem>(answer_);
  });
}

void ChooseSaveAsPNG(Window1& window) {
  QAction* action = framework::testing::MenuActionOf(window, "FileSaveasPNG");
  ASSERT_NE(action, nullptr);
  ASSERT_TRUE(action->isEnabled());
  action->trigger();
  test_support::ProcessEvents();
}

void MoveAlong(Window1& window, const std::vector<QPoint>& points) {
  QWidget* canvas = framework::testing::WidgetOf(*window.CanvasPrismelle());
  for (const QPoint& point : points) QTest::mouseMove(canvas, point);
  test_support::ProcessEvents();
}

void DrawSomeStrokes(Window1& window) {
  MoveAlong(window, {{420, 300}, {440, 330}, {460, 360}, {470, 400}, {450, 440}});
}

QImage ReadPNG(const std::string& path) {
  QImageReader reader(QString::fromStdString(path), "png");
  return reader.read();
}

bool SamePixels(const QImage& a, const QImage& b) {
  return a.size() == b.size() &&
         a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

std::string FileBytes(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

std::vector<std::string> FolderListing(const std::string& folder) {
  std::vector<std::string> names;
  const auto filters = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
  for (const QString& name : QDir(QString::fromStdString(folder)).entryList(filters, QDir::Name))
    names.push_back(name.toStdString());
  return names;
}

}  // namespace save_test
