#include "ui/file_dialogs.h"

#include "ui/services.h"

namespace tolvane::ui {

namespace {

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::vector<std::string_view> split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto pos = s.find(separator);
    parts.push_back(s.substr(0, pos));
    if (pos == std::string_view::npos) return parts;
    s.remove_prefix(pos + 1);
  }
}

class CancelledFileDialogs : public FileDialogService {
 public:
  FileDialogResult open(const FileDialogRequest&) override { return {}; }
  FileDialogResult save(const FileDialogRequest&) override { return {}; }
};

CancelledFileDialogs cancelledDialogs;

}  // namespace

std::vector<FileFilter> parseFileFilter(std::string_view filter) {
  std::vector<FileFilter> filters;
  if (filter.empty()) return filters;
  const auto parts = split(filter, '|');
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    FileFilter f{std::string(parts[i]), {}};
    for (auto pattern : split(parts[i + 1], ';')) {
      pattern = trimmed(pattern);
      if (!pattern.empty()) f.patterns.emplace_back(pattern);
    }
    filters.push_back(std::move(f));
  }
  return filters;
}

std::string defaultExtension(const FileFilter& filter) {
  if (filter.patterns.empty()) return {};
  const std::string_view pattern = filter.patterns.front();
  if (!pattern.starts_with("*.")) return {};
  const std::string_view ext = pattern.substr(2);
  if (ext.empty() || ext.find_first_of("*?[]") != std::string_view::npos) return {};
  return std::string(ext);
}

std::string withDefaultExtension(const std::string& path, const FileFilter& filter) {
  const auto slash = path.find_last_of('/');
  const std::string_view name = slash == std::string::npos
                                    ? std::string_view(path)
                                    : std::string_view(path).substr(slash + 1);
  // A leading dot marks a hidden file, not an extension.
  const auto dot = name.find_last_of('.');
  const std::string ext = defaultExtension(filter);
  if (name.empty() || ext.empty() || (dot != std::string_view::npos && dot > 0)) return path;
  return path + "." + ext;
}

FileDialogService& cancelledFileDialogs() { return cancelledDialogs; }

FileDialogResult RecordingFileDialogs::open(const FileDialogRequest& request) {
  records.push_back({false, request});
  return next();
}

FileDialogResult RecordingFileDialogs::save(const FileDialogRequest& request) {
  records.push_back({true, request});
  return next();
}

FileDialogResult RecordingFileDialogs::next() {
  if (answers.empty()) return {};
  FileDialogResult answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace tolvane::ui
