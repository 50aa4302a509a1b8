// A coefficient table that cannot be read stops the program before any report is built on it:
// the error names the file and the line. The shipped tables all load.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/coefficient_tables.h"
#include "data/wind_data_layout.h"
#include "data/wind_data_tables.h"

namespace tolvane::data {
namespace {

// A copy of the shipped tables in a temporary folder, one of them damaged by `damage`, which
// gets the file's lines and returns the (1-based) line it changed, or 0.
class DamagedCopy {
 public:
  DamagedCopy(const std::string& table,
              const std::function<std::size_t(std::vector<std::string>&)>& damage) {
    for (const std::string& name : coefficientTableNames()) {
      QFile in(QStringLiteral(":/data/") + QString::fromStdString(name) + ".csv");
      EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << name;
      std::vector<std::string> lines;
      for (const QByteArray& l : in.readAll().split('\n')) lines.push_back(l.toStdString());
      if (name == table) line = damage(lines);
      std::string text;
      for (const std::string& l : lines) text += l + "\n";
      QFile out(dir_.filePath(QString::fromStdString(name) + ".csv"));
      EXPECT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(text.data(), static_cast<qint64>(text.size()));
    }
  }

  // LoadWindDataTables on the copy; the error's text, or "" when it loads.
  std::string loadError() {
    try {
      LoadWindDataTables([this](std::string_view name) -> const CoefficientTable& {
        if (const auto it = cache_.find(name); it != cache_.end()) return it->second;
        std::optional<CoefficientTable> t = readCoefficientTable(dir_.path().toStdString(), name);
        if (!t) throw CoefficientTableError(std::string(name) + ".csv is missing");
        return cache_.emplace(std::string(name), std::move(*t)).first->second;
      });
    } catch (const CoefficientTableError& e) {
      return e.what();
    }
    return "";
  }

  std::size_t line = 0;

 private:
  QTemporaryDir dir_;
  std::map<std::string, CoefficientTable, std::less<>> cache_;
};

// The index of the first line starting with `start`.
std::size_t Find(const std::vector<std::string>& lines, const std::string& start) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(start, 0) == 0) return i;
  ADD_FAILURE() << "no line starting with " << start;
  return 0;
}

TEST(DamagedCoefficientTables, TheErrorNamesTheFileAndTheLine) {
  struct Case {
    const char* table;
    std::function<std::size_t(std::vector<std::string>&)> damage;
    const char* says;  // besides the file and the line
  };
  const Case cases[] = {
      // A row cut short (a field lost): the parser's own check.
      {"fig6-11b",
       [](std::vector<std::string>& l) {
         const std::size_t i = Find(l, "1,+,0-7,100,");
         l[i] = "1,+,0-7,100";
         return i + 1;
       },
       "4 fields where the header has 5"},
      // A letter O typed for a zero in a GCp: the curve would run through NaN.
      {"fig6-11b",
       [](std::vector<std::string>& l) {
         const std::size_t i = Find(l, "1,+,0-7,100,");
         l[i] = "1,+,0-7,100,O.2";
         return i + 1;
       },
       "\"O.2\" in column \"gcp\" is not a number"},
      // A damaged speed in the header of the pnet30 table.
      {"fig6-3-pnet30",
       [](std::vector<std::string>& l) {
         const std::size_t i = Find(l, "zone,");
         const std::size_t at = l[i].find(",90,");
         l[i].replace(at, 4, ",9O,");
         return i + 1;
       },
       "the header \"9O\" is not a number"},
      // A ps30 value that is neither a number nor the figure's "-".
      {"fig6-2-ps30",
       [](std::vector<std::string>& l) {
         const std::size_t i = Find(l, "1,A,");
         l[i] = l[i].substr(0, l[i].rfind(',')) + ",x";
         return i + 1;
       },
       "\"x\" in column"},
  };
  for (const Case& c : cases) {
    DamagedCopy copy(c.table, c.damage);
    const std::string error = copy.loadError();
    EXPECT_NE(error.find(std::string(c.table) + ".csv, line " + std::to_string(copy.line) + ":"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(DamagedCoefficientTables, AMissingBlockOrFileIsNamed) {
  // The free-roof block for wind from 180 degrees, load case B, obstructed flow left out.
  DamagedCopy noBlock("fig6-18a", [](std::vector<std::string>& l) {
    std::erase_if(l, [](const std::string& s) { return s.rfind("180,B,obstructed,", 0) == 0; });
    return std::size_t{0};
  });
  EXPECT_EQ(noBlock.loadError(),
            "fig6-18a.csv has no rows for wind_direction 180, load_case B, flow obstructed");
  // A cladding curve left out.
  DamagedCopy noCurve("fig6-11c", [](std::vector<std::string>& l) {
    std::erase_if(l, [](const std::string& s) { return s.rfind("3oh,", 0) == 0; });
    return std::size_t{0};
  });
  EXPECT_NE(noCurve.loadError().find("fig6-11c.csv has no curve for zone 3oh"), std::string::npos)
      << noCurve.loadError();
  // A built-in table that is not there at all.
  try {
    coefficientTable("fig6-99");
    ADD_FAILURE() << "a missing table loaded";
  } catch (const CoefficientTableError& e) {
    EXPECT_STREQ(e.what(), "the coefficient table file fig6-99.csv is missing");
  }
}

TEST(DamagedCoefficientTables, TheShippedTablesAllLoad) {
  EXPECT_NO_THROW(LoadBuiltInData());
  EXPECT_EQ(DamagedCopy("", nullptr).loadError(), "");
}

}  // namespace
}  // namespace tolvane::data
