#include "workbook/io/book_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>

#include "workbook/book.h"
#include "workbook/error.h"
#include "workbook/io/excel5.h"

namespace tolvane::workbook {
namespace {

[[noreturn]] void WriteFailed(const std::string& path, const std::string& why) {
  throw WorkbookError(kErrFileWrite, "\"" + path + "\" " + why);
}

// Why a write failed, in words the user can act on. A full disk reaches Qt's file classes as a
// failed flush whose text is "Unknown error": the system's error number or the free space of
// the target's file system tells it apart.
std::string WriteFailureReason(const QFileDevice& file, int error, const std::string& path,
                               qint64 bytes) {
  const QStorageInfo storage(QFileInfo(QString::fromStdString(path)).absoluteDir());
  const bool full = error == ENOSPC || error == EDQUOT ||
                    (storage.isValid() && storage.bytesAvailable() >= 0 &&
                     storage.bytesAvailable() < bytes + 4096);
  if (full) return "the disk is full (" + std::to_string(bytes) + " bytes to write)";
  return file.errorString().toStdString();
}

std::vector<excel5::Sheet> Excel5Sheets(const Book& book) {
  std::vector<excel5::Sheet> sheets;
  for (int s = 1; s <= book.sheetCount(); ++s) {
    excel5::Sheet sheet;
    sheet.name = book.sheetName(s);
    const int lastRow = book.lastUsedRow(s), lastCol = book.lastUsedCol(s);
    for (int r = 1; r <= lastRow; ++r) {
      if (book.rowHidden(s, r)) sheet.hiddenRows.push_back(r - 1);
      for (int c = 1; c <= lastCol; ++c) {
        Value v = book.value(s, r, c);
        excel5::Cell cell;
        cell.row = r - 1;
        cell.col = c - 1;
        switch (v.type()) {
          case ValueType::Empty:
            continue;
          case ValueType::Number:
            cell.kind = excel5::CellKind::Number;
            cell.number = v.asNumber();
            break;
          case ValueType::Text:
            cell.kind = excel5::CellKind::Text;
            cell.text = v.asText();
            break;
          case ValueType::Boolean:
            cell.kind = excel5::CellKind::Boolean;
            cell.number = v.asBoolean() ? 1 : 0;
            break;
          case ValueType::Error:
            cell.kind = excel5::CellKind::Error;
            cell.text = std::string(errorText(v.asError()));
            break;
        }
        const Style& style = book.style(s, r, c);
        cell.format = style.numberFormat;
        cell.bold = style.font.bold;
        cell.italic = style.font.italic;
        sheet.cells.push_back(std::move(cell));
      }
    }
    for (int c = 1; c <= kMaxCols; ++c)
      if (book.columnHasWidth(s, c)) sheet.columnWidths.emplace_back(c - 1, book.columnWidth(s, c));
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

std::string TypeName(int type) { return "file type " + std::to_string(type); }

}  // namespace

std::string TabText(const Book& book) {
  const int s = book.currentSheet();
  const int lastRow = book.lastUsedRow(s), lastCol = book.lastUsedCol(s);
  if (lastRow < 1 || lastCol < 1) return {};
  return book.rangeText(s, 1, 1, lastRow, lastCol);
}

void WriteFile(const Book& book, const std::string& path, int type) {
  std::string bytes;
  switch (type) {
    case kFileTypeOwn:
    case kFileTypeTemplate:
      bytes = SerializeBook(book);
      break;
    case kFileTypeTabText:
      bytes = TabText(book);
      break;
    case kFileTypeExcel5:
      try {
        bytes = excel5::WorkbookFile(Excel5Sheets(book));
      } catch (const excel5::Excel5Error& e) {
        WriteFailed(path, std::string("cannot be written as Excel 5.0: ") + e.what());
      }
      break;
    default:
      WriteFailed(path, "cannot be written as " + TypeName(type));
  }
  const auto size = static_cast<qint64>(bytes.size());
  QSaveFile file(QString::fromStdString(path));
  errno = 0;
  if (!file.open(QIODevice::WriteOnly))
    WriteFailed(path, "cannot be written: " + WriteFailureReason(file, errno, path, size));
  errno = 0;
  if (file.write(bytes.data(), size) != size || !file.flush()) {
    const std::string why = WriteFailureReason(file, errno, path, size);
    file.cancelWriting();
    WriteFailed(path, "cannot be written: " + why);
  }
  errno = 0;
  if (!file.commit())
    WriteFailed(path, "cannot be written: " + WriteFailureReason(file, errno, path, size));
}

void ReadFile(Book& book, const std::string& path, int type) {
  if (type != kFileTypeOwn && type != kFileTypeTemplate)
    throw WorkbookError(kErrFileRead, "\"" + path + "\" cannot be read as " + TypeName(type));
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly))
    throw WorkbookError(kErrFileRead,
                        "\"" + path + "\" cannot be opened: " + file.errorString().toStdString());
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw WorkbookError(kErrFileRead,
                        "\"" + path + "\" cannot be read: " + file.errorString().toStdString());

  Book staging(std::string{}, /*registered=*/false);
  ParseBook(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), staging, path);
  book.swapContents(staging);
}

std::string AppName() { return "Tolvane"; }

void PrepareToSave(Book& book) { book.recalc(); }

std::string BookTitle(const Book& book) { return book.title(); }

void BookTitle(Book& book, const std::string& title) { book.setTitle(title); }

}  // namespace tolvane::workbook
