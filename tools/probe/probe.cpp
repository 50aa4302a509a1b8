#include "probe/probe.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "data/named_cells.h"
#include "data/project_check.h"
#include "data/wind_data_book.h"
#include "data/wind_data_layout.h"
#include "probe/geometry_commands.h"
#include "ui/messages.h"
#include "workbook/calc_monitor.h"
#include "workbook/error.h"
#include "workbook/value.h"
#include "workbook/io/book_file.h"

namespace tolvane::probe {

namespace {

// Message boxes of the data layer become lines on the error stream; the probe has no windows.
class StreamMessages : public ui::MessageService {
 public:
  explicit StreamMessages(std::ostream& err) : err_(err) {}
  ui::Answer show(const std::string& text, const std::string& title, ui::Icon,
                  ui::Buttons) override {
    err_ << "tolvane-probe: " << title << ": " << text << "\n";
    ++count;
    return ui::Answer::Ok;
  }
  int count = 0;

 private:
  std::ostream& err_;
};

bool ParseWholeNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

int CmdGet(Context& c, const std::vector<std::string>& args) {
  std::vector<std::string> lines;
  for (const auto& name : args) lines.push_back(FormatValue(GetValue(c.data, name)));
  for (const auto& line : lines) c.out << line << "\n";
  return kExitOk;
}

int CmdEval(Context& c, const std::vector<std::string>& args) {
  workbook::Book scratch("Probe", false);
  try {
    scratch.setFormula(1, 1, 1, args[0]);
  } catch (const workbook::WorkbookError& e) {
    throw ProbeError{"bad formula: " + args[0]};
  }
  c.out << FormatValue(scratch.value(1, 1, 1)) << "\n";
  return kExitOk;
}

int CmdNames(Context& c, const std::vector<std::string>&) {
  for (int i = 1; i <= c.data.definedNameCount(); ++i) {
    const std::string name = c.data.definedNameByIndex(i);
    c.out << name << "\t" << c.data.nameRefText(name) << "\n";
  }
  return kExitOk;
}

int CmdHelp(Context& c, const std::vector<std::string>&) {
  c.out << "usage: tolvane-probe [--project FILE] [--set NAME=VALUE]... [--outline FILE] COMMAND "
           "[ARGS...]\n";
  for (const auto& cmd : Commands()) c.out << "  " << cmd.name << " " << cmd.usage << "\n";
  return kExitOk;
}

std::unique_ptr<workbook::Book> OpenProject(const std::string& path) {
  auto book = data::BuildWindDataBook(true);
  try {
    workbook::ReadFile(*book, path);
  } catch (const std::exception& e) {
    throw ProbeError{"cannot read " + path + ": " + e.what()};
  }
  if (const std::string problem = data::ProjectBookProblem(*book); !problem.empty())
    throw ProbeError{"cannot read " + path + ": " + problem};
  data::TakeStoredSinglesAsTyped(*book);
  // Whatever the file calls itself, templates find the project data as "WindData".
  book->setTitle("WindData");
  book->setRegistered(true);
  return book;
}

}  // namespace

int CmdReport(Context& c, const std::vector<std::string>& args);  // report_command.cpp

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"get", "NAME...", 1, -1, CmdGet},
      {"eval", "FORMULA", 1, 1, CmdEval},
      {"names", "", 0, 0, CmdNames},
      {"report", "[--out FILE] [--ignore-areas]", 0, 3, CmdReport},
      {"intervals", "", 0, 0, CmdIntervals},
      {"areas", "[--ignore-areas]", 0, 1, CmdAreas},
      {"dxf", "FILE", 1, 1, CmdDxf},
      {"help", "", 0, 0, CmdHelp},
  };
  return commands;
}

std::string FormatValue(const workbook::Value& v) {
  if (v.isNumber()) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v.asNumber());
    return buf;
  }
  if (v.isText()) return v.asText();
  if (v.isError()) return std::string(workbook::errorText(v.asError()));
  if (v.isBoolean()) return v.asBoolean() ? "TRUE" : "FALSE";
  return "";
}

workbook::Value GetValue(const workbook::Book& data, const std::string& name) {
  int sheet = 0, row = 0, col = 0;
  if (data::ResolveNamedCell(data, name, sheet, row, col)) return data.value(sheet, row, col);
  const auto bang = name.find('!');
  if (bang != std::string::npos) {
    const int s = data.sheetIndex(name.substr(0, bang));
    if (s != 0 && data::ParseCellRef(name.substr(bang + 1), row, col))
      return data.value(s, row, col);
    if (s != 0 && data::ResolveNamedCell(data, name.substr(bang + 1), sheet, row, col))
      return data.value(sheet, row, col);
  }
  throw ProbeError{"unknown name: " + name};
}

int RunProbe(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             ui::StatusSink& status) {
  StreamMessages messages(err);
  try {
    // A damaged coefficient table is named (file and line) and no command runs.
    data::LoadBuiltInData();
    std::string project, outline;
    std::vector<std::pair<std::string, std::string>> sets;
    size_t i = 0;
    for (; i < args.size(); ++i) {
      const std::string& a = args[i];
      if (a == "--project") {
        if (i + 1 >= args.size()) throw ProbeError{"--project needs a file"};
        project = args[++i];
      } else if (a == "--outline") {
        if (i + 1 >= args.size()) throw ProbeError{"--outline needs a file"};
        outline = args[++i];
      } else if (a == "--set") {
        if (i + 1 >= args.size()) throw ProbeError{"--set needs NAME=VALUE"};
        const std::string& s = args[++i];
        const auto eq = s.find('=');
        if (eq == std::string::npos || eq == 0) throw ProbeError{"--set needs NAME=VALUE: " + s};
        sets.emplace_back(s.substr(0, eq), s.substr(eq + 1));
      } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
        throw ProbeError{"unknown option: " + a};
      } else {
        break;
      }
    }
    if (i >= args.size()) throw ProbeError{"no command (try: tolvane-probe help)"};
    const Command* command = nullptr;
    for (const auto& c : Commands())
      if (args[i] == c.name) command = &c;
    if (!command) throw ProbeError{"unknown command: " + args[i]};
    const std::vector<std::string> rest(args.begin() + static_cast<long>(i) + 1, args.end());
    if (static_cast<int>(rest.size()) < command->minArgs ||
        (command->maxArgs >= 0 && static_cast<int>(rest.size()) > command->maxArgs))
      throw ProbeError{std::string("usage: ") + command->name + " " + command->usage};

    std::unique_ptr<workbook::Book> book =
        project.empty() ? data::BuildWindDataBook(true) : OpenProject(project);
    // Assignments as the dialogs make them: numbers as Single, anything else as text.
    for (const auto& [name, value] : sets) {
      int s, r, c;
      if (!data::ResolveNamedCell(*book, name, s, r, c)) throw ProbeError{"unknown name: " + name};
      double number;
      if (ParseWholeNumber(value, number))
        data::SetNamedSingle(*book, name, static_cast<float>(number), messages);
      else
        data::SetNamedText(*book, name, value, messages);
      if (messages.count) throw ProbeError{"cannot set " + name};
    }
    if (!outline.empty()) LoadOutline(*book, outline, messages);
    Context context{*book, out, err, ui::Services(messages, status, ui::cancelledFileDialogs())};
    workbook::TakeIterationStop();
    const int code = command->run(context, rest);
    if (const auto stop = workbook::TakeIterationStop(); stop != workbook::IterationStop::None)
      err << "tolvane-probe: " << IterationStopText(stop) << "\n";
    return code;
  } catch (const ProbeError& e) {
    err << "tolvane-probe: " << e.message << "\n";
    return kExitUsage;
  } catch (const std::exception& e) {
    err << "tolvane-probe: " << e.what() << "\n";
    return kExitUsage;
  }
}

}  // namespace tolvane::probe
