#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::ui {

// One entry of a file-type list: what the user reads and the patterns it stands for.
struct FileFilter {
  std::string description;            // "Tolvane Files (*.VXP)"
  std::vector<std::string> patterns;  // "*.VXP"
};

// Reads a filter text of pairs "description|patterns|description|patterns", patterns separated
// by ";" ("Tolvane Files (*.VXP)|*.VXP|Template (*.VXT)|*.VXT"). A trailing description without
// patterns is dropped.
std::vector<FileFilter> parseFileFilter(std::string_view filter);

// The extension a save under this filter gives a name without one: "VXP" for "*.VXP"; empty for
// "*.*" or a pattern with wildcards in its extension.
std::string defaultExtension(const FileFilter& filter);

// path with "." + the filter's default extension appended when its file name has no extension.
std::string withDefaultExtension(const std::string& path, const FileFilter& filter);

struct FileDialogRequest {
  std::string title;
  std::string filter;            // as parseFileFilter reads it
  int filterIndex = 0;           // entry chosen when the dialog opens, from 0
  std::string fileName;          // initial name, with or without a folder; may be empty
  bool confirmOverwrite = true;  // save only: ask before replacing an existing file
};

struct FileDialogResult {
  std::string path;      // empty when the user cancelled
  int filterIndex = -1;  // entry chosen, from 0; -1 when cancelled

  bool cancelled() const { return path.empty(); }
};

// The open and save dialogs of the program, behind one interface so that commands run in tests.
class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  virtual FileDialogResult open(const FileDialogRequest& request) = 0;
  // The chosen name carries an extension: the chosen type's when the user typed none.
  virtual FileDialogResult save(const FileDialogRequest& request) = 0;
};

// Records every request and answers from a queue; an empty queue answers "cancelled".
class RecordingFileDialogs : public FileDialogService {
 public:
  struct Record {
    bool save;
    FileDialogRequest request;
  };
  FileDialogResult open(const FileDialogRequest& request) override;
  FileDialogResult save(const FileDialogRequest& request) override;

  std::vector<Record> records;
  std::deque<FileDialogResult> answers;

 private:
  FileDialogResult next();
};

}  // namespace tolvane::ui
