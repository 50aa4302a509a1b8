#pragma once
// The services a command, a form model or a dialog reaches outside the program's own data:
// message boxes, the status panels and the file dialogs. The running project holds one bundle
// (src/app/project.h) and hands it to what needs it; a test builds one of recording stand-ins
// and gives it to the project, the design host or the function it calls.

#include <map>
#include <string>

#include "ui/file_dialogs.h"
#include "ui/messages.h"

namespace tolvane::ui {

// The stand-ins of a run without windows: messages answer the default button and keep no
// record, the status panels show nothing, every file dialog counts as cancelled.
MessageService& silentMessages();
StatusSink& noStatus();
FileDialogService& cancelledFileDialogs();

// Three references, copied freely; the services themselves are owned elsewhere (the program's
// main, the main window, a test) and outlive the bundle's users.
class Services {
 public:
  // The stand-ins of a run without windows.
  Services();
  Services(MessageService& messages, StatusSink& status, FileDialogService& fileDialogs);

  MessageService& messages() const { return *messages_; }
  StatusSink& status() const { return *status_; }
  FileDialogService& fileDialogs() const { return *fileDialogs_; }

  // Replaces the status panels; null puts back the stand-in.
  void setStatus(StatusSink* status);

 private:
  MessageService* messages_;
  StatusSink* status_;
  FileDialogService* fileDialogs_;
};

// Remembers the text of every panel written.
class RecordingStatus : public StatusSink {
 public:
  void setPanelText(int panel, const std::string& text) override { panels[panel] = text; }
  std::string panelText(int panel) const override {
    const auto it = panels.find(panel);
    return it == panels.end() ? std::string() : it->second;
  }
  std::map<int, std::string> panels;
};

// Recording stand-ins of all three services, for tests: messages answer from their queue, file
// dialogs from theirs, the panels remember their texts.
struct RecordingServices {
  RecordingMessages messages;
  RecordingStatus status;
  RecordingFileDialogs fileDialogs;

  RecordingServices() = default;
  RecordingServices(const RecordingServices&) = delete;
  RecordingServices& operator=(const RecordingServices&) = delete;

  Services services() { return {messages, status, fileDialogs}; }
  operator Services() { return services(); }
};

}  // namespace tolvane::ui
