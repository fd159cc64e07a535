/*
 * Turns the text of a state dump into an ordered list of records and answers questions about it.
 * Parse splits the text into lines, and ParseFields turns the rest of a line into a key-to-text
 * map, which Text, Int and PlaceOf convert only when asked. Nesting is not stored: a control
 * belongs to the window record before it, and items to the control before them, so the searches
 * depend on the dump's order. The pointers handed out point into the state's own records and are
 * valid only while that state lives.
 */
#include "tests/gui/program/ScreenState.h"

#include <cstdlib>
#include <sstream>

namespace gui_program {

namespace {

// Reads `key=value` fields; a value is a quoted text or runs to the next space.
std::map<std::string, std::string> ParseFields(const std::string& line, std::size_t from) {
  std::map<std::string, std::string> fields;
  std::size_t at = from;
  while (at < line.size()) {
    while (at < line.size() && line[at] == ' ') {
      ++at;
    }
    const std::size_t equals = line.find('=', at);
    if (equals == std::string::npos) {
      break;
    }
    const std::string key = line.substr(at, equals - at);
    at = equals + 1;
    std::string value;
    if (at < line.size() && line[at] == '"') {
      ++at;
      while (at < line.size() && line[at] != '"') {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // value: "a\"b" reads as a"b. Apart from n, r and t, the escaped character stands for
        // itself.
        if (line[at] == '\\' && at + 1 < line.size()) {
          const char escaped = line[++at];
          value += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped == 't' ? '\t' : escaped;
        } else {
          value += line[at];
        }
        ++at;
      }
      ++at;  // the closing quote
    } else {
      const std::size_t space = line.find(' ', at);
      value = line.substr(at, space == std::string::npos ? std::string::npos : space - at);
      at = space == std::string::npos ? line.size() : space;
    }
    // A key given twice keeps its last value.
    fields[key] = value;
  }
  return fields;
}

}  // namespace

std::string Record::Text(const std::string& key) const {
  const auto found = fields.find(key);
  return found != fields.end() ? found->second : std::string();
}

long long Record::Int(const std::string& key, long long missing) const {
  const auto found = fields.find(key);
  if (found == fields.end() || found->second.empty()) {
    return missing;
  }
  // Base 0 lets the text choose its base: "0x1F" gives 31 and "31" gives 31 too. Text that is no
  // number gives 0, not `missing`, which is kept for an absent or empty field.
  return std::strtoll(found->second.c_str(), nullptr, 0);
}

std::optional<Place> Record::PlaceOf(const std::string& key) const {
  const auto found = fields.find(key);
  if (found == fields.end()) {
    return std::nullopt;
  }
  Place place;
  // All four numbers must be read, or there is no place: "10,20,30,40" gives a place with its
  // centre at 25,40, while "10,20" gives none.
  if (std::sscanf(found->second.c_str(), "%d,%d,%d,%d", &place.x, &place.y, &place.w, &place.h) !=
      4) {
    return std::nullopt;
  }
  return place;
}

ScreenState ScreenState::Parse(const std::string& text) {
  ScreenState state;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty()) {
      continue;
    }
    const std::size_t space = line.find(' ');
    Record record;
    // A line with no space is a kind without fields: `space` is then npos, and substr takes the
    // whole line.
    record.kind = line.substr(0, space);
    if (space != std::string::npos) {
      record.fields = ParseFields(line, space + 1);
    }
    state.records_.push_back(std::move(record));
  }
  return state;
}

const Record* ScreenState::First(const std::string& kind) const {
  for (const Record& record : records_) {
    if (record.kind == kind) {
      return &record;
    }
  }
  return nullptr;
}

std::vector<const Record*> ScreenState::All(const std::string& kind) const {
  std::vector<const Record*> found;
  for (const Record& record : records_) {
    if (record.kind == kind) {
      found.push_back(&record);
    }
  }
  return found;
}

const Record* ScreenState::Window(const std::string& title) const {
  for (const Record& record : records_) {
    // The first visible window record counts as the front one when no title is asked for, so this
    // relies on the dump listing windows from front to back.
    if (record.kind == "window" && record.Flag("visible") &&
        (title.empty() || record.Text("title") == title)) {
      return &record;
    }
  }
  return nullptr;
}

const Record* ScreenState::FirstControl(const std::function<bool(const Record&)>& matches,
                                        const std::string& windowTitle) const {
  // With no title, controls match from the first record on; with one, nothing matches until a
  // window record of that title has been passed, and the next window record of another title ends
  // the match.
  bool inWindow = windowTitle.empty();
  for (const Record& record : records_) {
    if (record.kind == "window") {
      inWindow = windowTitle.empty() || record.Text("title") == windowTitle;
    } else if (inWindow && record.kind == "control" && matches(record)) {
      return &record;
    }
  }
  return nullptr;
}

const Record* ScreenState::Control(int id, const std::string& windowTitle) const {
  return FirstControl([id](const Record& record) { return record.Int("id") == id; }, windowTitle);
}

const Record* ScreenState::ControlOfClass(const std::string& className,
                                          const std::string& windowTitle) const {
  return FirstControl([&](const Record& record) { return record.Text("class") == className; },
                      windowTitle);
}

std::vector<const Record*> ScreenState::ItemsOf(const Record* control) const {
  std::vector<const Record*> items;
  if (control == nullptr) {
    return items;
  }
  bool after = false;
  for (const Record& record : records_) {
    // The control is recognised by its address, not its content, so it must come from this same
    // state; a record of another dump gives an empty list.
    if (&record == control) {
      after = true;
    } else if (after) {
      if (record.kind == "control" || record.kind == "window") {
        break;
      }
      items.push_back(&record);
    }
  }
  return items;
}

const Record* ScreenState::Find(const std::string& kind, const std::string& key,
                                const std::string& value) const {
  for (const Record& record : records_) {
    // Has keeps a missing field apart from an empty one, since Text gives an empty string for
    // both.
    if (record.kind == kind && record.Has(key) && record.Text(key) == value) {
      return &record;
    }
  }
  return nullptr;
}

}  // namespace gui_program
