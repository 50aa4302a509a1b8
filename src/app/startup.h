#pragma once
// Start-up and exit of the program: the books it keeps, the binding of the process-wide state,
// the per-user settings, the default template and the project named on the command line.

#include <functional>
#include <memory>
#include <string>

#include <QStringList>

namespace tolvane::workbook {
class Book;
}

namespace tolvane::wind {
class CoefficientDialogs;
}

namespace tolvane::app {

class MainWindow;
class Project;

// The per-user data folder (NORMAL.VXT, template copies). Tests set their own; empty goes back
// to the system's application data folder.
std::string DataFolder();
void setDataFolder(const std::string& folder);
std::string DefaultTemplatePath();

// The project path a command line names: the arguments after the program name, joined and
// trimmed, with one pair of surrounding double quotes removed when present.
std::string CommandLinePath(const std::string& commandLine);
std::string CommandLineText(const QStringList& arguments);

// Binds the project's books to its state, names the first project and builds the first report.
void InitializeApplication(Project& project);
// Settings, the default template, the active template and the command-line project.
void LoadStartupSettings(Project& project, const std::string& commandLine);
// Written at File > Exit.
void SaveStartupSettings(Project& project);
// Names that older project files may lack, defined once at start-up.
void DefineStartupNames(workbook::Book& wind);

// The whole start: state, first report, settings, command line, names. `window` may be null;
// otherwise the project wires it.
void StartApplication(Project& project, MainWindow* window, const std::string& commandLine);

// The program: QApplication, project, main window, start, event loop. `addDialogs` puts the
// coefficient dialogs into the project.
int Main(int argc, char* argv[],
         const std::function<void(wind::CoefficientDialogs&)>& addDialogs = {});

}  // namespace tolvane::app
