// The desktop program's state dump, read back: one record per line, a kind
// and its fields (see platform/gui/StateDump.h for the format).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gui_program {

struct Place {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int CentreX() const { return x + w / 2; }
  int CentreY() const { return y + h / 2; }
};

struct Record {
  std::string kind;
  std::map<std::string, std::string> fields;

  bool Has(const std::string& key) const { return fields.count(key) != 0; }
  std::string Text(const std::string& key) const;  // unquoted; empty when missing
  long long Int(const std::string& key, long long missing = -1) const;
  bool Flag(const std::string& key) const { return Int(key, 0) != 0; }
  std::optional<Place> PlaceOf(const std::string& key = "place") const;
};

class ScreenState {
 public:
  static ScreenState Parse(const std::string& text);
  const std::vector<Record>& Records() const { return records_; }
  bool Empty() const { return records_.empty(); }

  const Record* First(const std::string& kind) const;
  std::vector<const Record*> All(const std::string& kind) const;
  // The top-level window with this title, or the one in front when the
  // title is empty.
  const Record* Window(const std::string& title = "") const;
  // A control by its id, in the window with this title (empty: any window).
  const Record* Control(int id, const std::string& windowTitle = "") const;
  // A control by its class (first one; in the window with this title).
  const Record* ControlOfClass(const std::string& className,
                               const std::string& windowTitle = "") const;
  // The records that follow a control (items, tabs, tree items) up to the
  // next control or window.
  std::vector<const Record*> ItemsOf(const Record* control) const;
  // A record of `kind` whose field `key` is `value`.
  const Record* Find(const std::string& kind, const std::string& key,
                     const std::string& value) const;

 private:
  std::vector<Record> records_;
  // The first control that `matches`, in the window with this title.
  const Record* FirstControl(const std::function<bool(const Record&)>& matches,
                             const std::string& windowTitle) const;
};

}  // namespace gui_program
