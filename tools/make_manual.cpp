// make_manual: renders the user manual (simple HTML) to the PDF that Help opens.
//   make_manual <manual.html> <output.pdf> [<version.txt>]
// The version file holds the version text of the build (cmake/program_version.cmake); it takes
// the place of @PROGRAM_VERSION@ on the manual's title page. Pictures (<img src="...">) are
// read relative to the manual's folder; a missing one fails the run. Run at build time with
// QT_QPA_PLATFORM=offscreen; needs only Qt Gui.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: make_manual <manual.html> <output.pdf> [<version.txt>]\n");
    return 2;
  }
  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "make_manual: cannot read %s\n", argv[1]);
    return 1;
  }
  QString html = QString::fromUtf8(source.readAll());

  QString version = QStringLiteral("(version not stated)");
  if (argc == 4) {
    QFile versionFile(QString::fromLocal8Bit(argv[3]));
    if (!versionFile.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "make_manual: cannot read %s\n", argv[3]);
      return 1;
    }
    version = QString::fromUtf8(versionFile.readAll()).trimmed();
    // A manual whose title page lost its version line would silently say nothing.
    if (!html.contains(QLatin1String("@PROGRAM_VERSION@"))) {
      std::fprintf(stderr, "make_manual: %s has no @PROGRAM_VERSION@ for the version\n", argv[1]);
      return 1;
    }
  }
  html.replace(QLatin1String("@PROGRAM_VERSION@"), version.toHtmlEscaped());

  // The pictures are handed to the document beforehand: it would look for them relative to
  // the current folder, and a missing picture must stop the build, not leave a gap.
  std::vector<std::pair<QString, QImage>> pictures;
  const QDir folder = QFileInfo(source).absoluteDir();
  const QRegularExpression img(QStringLiteral("<img\\s[^>]*src=\"([^\"]+)\""));
  for (auto it = img.globalMatch(html); it.hasNext();) {
    const QString name = it.next().captured(1);
    const QImage picture(folder.filePath(name));
    if (picture.isNull()) {
      std::fprintf(stderr, "make_manual: cannot read the picture %s\n", qPrintable(name));
      return 1;
    }
    pictures.emplace_back(name, picture);
  }

  // Write to a scratch name first so that a failed run never leaves a half-written manual
  // that the build would take as up to date.
  const QString target = QString::fromLocal8Bit(argv[2]);
  const QString scratch = target + ".part";
  QFile::remove(scratch);
  {
    QPdfWriter writer(scratch);
    writer.setTitle(QStringLiteral("Tolvane User Manual"));
    writer.setCreator(QStringLiteral("Tolvane ") + version);
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(6, 6, 6, 6), QPageLayout::Millimeter));

    // The document adds its own 2 cm margin inside the page's when it prints.
    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    // No shaping: plain letters instead of the fi/ffi ligatures, so that searching the PDF
    // for "coefficient" or "flexible" finds them.
    font.setStyleStrategy(QFont::PreferNoShaping);
    doc.setDefaultFont(font);
    for (const auto& [name, picture] : pictures)
      doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    doc.setHtml(html);
    doc.print(&writer);
  }
  QFile::remove(target);
  if (!QFile::rename(scratch, target)) {
    std::fprintf(stderr, "make_manual: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
