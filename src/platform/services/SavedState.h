#pragma once
// Named saved-state files of fields: one JSON object per name in the save folder (setting
// "saveDir"; empty is $XDG_DATA_HOME/seaside or ~/.local/share/seaside). A file is read
// when its name is first opened and written out after every change: a temporary file is
// written, synced and renamed over the old one, so a crash leaves either the old or the new
// file whole. The temporary file is created anew under a fresh name in the folder; those a
// killed run left are removed when the folder is first used. A file that cannot be read or
// parsed, that is not a regular file or is over MAX_BYTES counts as empty and is kept beside
// as NAME.json.bad (older copies as .bad.1 and .bad.2); a failed write keeps the last good
// file and is retried with the next change.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Value.h"

namespace platform {

class SavedState {
 public:
  // The state of a name; the same object for the same name while the folder stays the same.
  static std::shared_ptr<SavedState> open(const std::string& name);
  // Saves hold a few fields; anything larger is not ours.
  static constexpr size_t MAX_BYTES = 1u << 20;
  // Copies kept aside per name and tag.
  static constexpr int KEEP = 3;
  // Writes every state whose last write failed (the window does this as it closes).
  static void flushAll();
  // Forgets every open state, so that the next open reads its file again (tests, restarts).
  static void closeAll();
  // The save folder in use.
  static std::string folder();
  // A file name that stays inside the folder and differs for different names.
  static std::string fileNameFor(const std::string& name);
  // Test hook, called after the temporary file is synced and before the rename; returning
  // false stops the write there, as a crash would. An empty function removes it.
  using BeforeRename = std::function<bool(const std::string& tempPath)>;
  static void setBeforeRenameHook(BeforeRename hook);

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  // The whole object of fields.
  const Value& data() const { return data_; }
  bool has(const std::string& key) const { return data_.contains(key); }
  // The field, or null when missing.
  Value get(const std::string& key) const;
  // Typed reads: the fallback when the field is missing or of another type.
  bool getBool(const std::string& key, bool fallback = false) const;
  double getNumber(const std::string& key, double fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  Value getArray(const std::string& key, const Value& fallback = Value::array()) const;

  // Changes; each one that changes something is written out at once.
  void set(const std::string& key, const Value& value);
  // Sets several fields with one write.
  void update(const Value& fields);
  void remove(const std::string& key);
  void clear();
  // Writes the fields now; false (with a trace) when the write failed.
  bool flush();
  // Moves the file on disk aside as NAME.json.TAG (rotating older copies) before the caller
  // starts over; the path it was kept as, or "" when there was no file or it could not be
  // moved (the file is then never written over in this run).
  std::string keepAside(const std::string& tag);
  // A change is not on disk yet because its write failed.
  bool pending() const { return pending_; }

  SavedState(std::string name, std::string path);

 private:
  void load();
  void changed();
  std::string name_, path_;
  Value data_ = Value::object();
  bool pending_ = false;
  bool blocked_ = false;
};

}  // namespace platform
