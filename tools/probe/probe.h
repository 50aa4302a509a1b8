#pragma once
// The command-line probe: opens the project data workbook (the built-in book or a file), applies
// --set assignments as the dialogs do, then runs one command from a table of commands.
//
//   tolvane-probe [--project FILE] [--set NAME=VALUE]... [--outline FILE] COMMAND [ARGS...]
//
// Exit status 0 on success, 1 when the report command built no report (the program's message
// saying why is on the error stream), 2 with a one-line message on the error stream for a usage
// error, an unknown name or command, or a file that cannot be read.

#include <iosfwd>
#include <string>
#include <vector>

#include "ui/services.h"
#include "workbook/book.h"

namespace tolvane::probe {

inline constexpr int kExitOk = 0;
inline constexpr int kExitNoReport = 1;
inline constexpr int kExitUsage = 2;

// Thrown by commands for the failures that end the probe with status 2.
struct ProbeError {
  std::string message;
};

struct Context {
  workbook::Book& data;  // the project data workbook, registered as "WindData"
  std::ostream& out;
  std::ostream& err;
  // The probe has no windows: its messages are lines on the error stream; it has no status
  // panels, and every file dialog counts as cancelled.
  ui::Services services;
};

struct Command {
  const char* name;
  const char* usage;  // arguments, for the help text
  int minArgs;
  int maxArgs;  // -1: any number
  int (*run)(Context& context, const std::vector<std::string>& args);
};

// Every command the probe knows, in the order the help text lists them.
const std::vector<Command>& Commands();

// A value as the probe prints it: a number with 15 significant digits, a text as it stands, an
// error as its error text, TRUE/FALSE, nothing for an empty cell.
std::string FormatValue(const workbook::Value& value);

// Looks up NAME (a defined name, a Sheet1 address such as "B124", or "Sheet3!G470") in the
// project data; throws ProbeError for an unknown one.
workbook::Value GetValue(const workbook::Book& data, const std::string& name);

// Runs the probe with the arguments after the program name.
// `status` takes the panel texts a report build writes (none by default).
int RunProbe(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             ui::StatusSink& status = ui::noStatus());

}  // namespace tolvane::probe
