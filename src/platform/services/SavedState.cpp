/*
 * Keeps named sets of values in memory, each backed by one JSON file. open() gives callers of the
 * same path one shared object, loaded on first use; a change that alters a value is written at
 * once through changed() and flush(). flush() replaces the file by renaming a finished temporary
 * over it, so a reader sees either the old contents or the new. A failed write leaves the state
 * pending for flushAll() to try again.
 */
#include "platform/services/SavedState.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "platform/core/EventLog.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Keyed by file path. Sharing one object per file keeps two callers from overwriting each other's
// changes with separate copies.
std::map<std::string, std::shared_ptr<SavedState>>& openStates() {
  static std::map<std::string, std::shared_ptr<SavedState>> m;
  return m;
}

SavedState::BeforeRename& beforeRename() {
  static SavedState::BeforeRename hook;
  return hook;
}

void note(const std::string& text) { trace("[SavedState] " + text); }

// write() may take only part of the bytes, so it goes on from where it stopped. An interrupted
// call is repeated; a result of 0 counts as failure, so the loop cannot spin forever.
bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; failure here loses nothing that a reader would see.
void syncFolder(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// lstat does not follow links, so a link whose target is gone still counts as present.
bool present(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool isFolder(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Temporary files are NAME.json.tmp-XXXXXX; ".tmp" alone is what older runs left.
bool isTemporary(const std::string& file) {
  // The 9 is the length of ".json.tmp". "a.json.tmp" and "a.json.tmp-x1Y2z3" match; "a.json" and
  // "a.json.tmpx" do not.
  auto at = file.rfind(".json.tmp");
  return at != std::string::npos && (at + 9 == file.size() || file.compare(at + 9, 1, "-") == 0);
}

// What a killed run left behind goes once per folder and run; folders are never removed.
void sweepTemporaries(const std::string& dir) {
  static std::set<std::string> swept;
  if (!swept.insert(dir).second) return;
  std::error_code ec;
  // With ec given, a folder that does not exist yet yields no entries instead of throwing.
  for (auto& e : fs::directory_iterator(dir, ec)) {
    std::string file = e.path().filename().string();
    if (!isTemporary(file) || isFolder(e.path().string())) continue;
    if (::unlink(e.path().c_str()) == 0) note("removed " + e.path().string() + ", left by an interrupted save");
  }
}

}  // namespace

std::string SavedState::folder() {
  std::string dir = Settings::instance().getString("saveDir");
  if (!dir.empty()) return dir;
  // A relative XDG_DATA_HOME is ignored, as the XDG rules ask. The last fallback below depends on
  // the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/seaside";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/seaside";
  return "seaside-data";
}

// Letters, digits, '_' and '-' stand as they are; anything else (dots and slashes included)
// becomes %XX, so that no name reaches outside the folder and two names never share a file.
std::string SavedState::fileNameFor(const std::string& name) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, because isalnum must not get a negative value and the shifts below need 0 to 255.
  // "a/b.c" becomes "a%2Fb%2Ec".
  for (unsigned char c : name) {
    if (std::isalnum(c) || c == '_' || c == '-') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  // No other name gives a lone "%", since an escape always has two digits after it.
  if (out.empty()) out = "%";
  // File names are limited to 255 bytes; long names keep a readable head and a hash.
  if (out.size() > 200) {
    // The hash covers the whole name, to tell apart names that share a head. At most 180 + 1 + 20
    // characters and ".json" make 206, which leaves room for the ".tmp-XXXXXX" and ".bad" endings.
    out = out.substr(0, 180) + "~" + std::to_string(std::hash<std::string>{}(name));
  }
  return out + ".json";
}

void SavedState::setBeforeRenameHook(BeforeRename hook) { beforeRename() = std::move(hook); }

std::shared_ptr<SavedState> SavedState::open(const std::string& name) {
  std::string path = folder() + "/" + fileNameFor(name);
  auto& states = openStates();
  auto it = states.find(path);
  if (it != states.end()) return it->second;
  // Runs before this state can write, so its own temporary file is not swept away.
  sweepTemporaries(folder());
  auto s = std::make_shared<SavedState>(name, path);
  s->load();
  states.emplace(path, s);
  return s;
}

void SavedState::flushAll() {
  for (auto& [path, s] : openStates())
    if (s->pending()) s->flush();
}

// Callers may still hold a closed state, but the next open() of that name loads a separate object
// from disk.
void SavedState::closeAll() {
  flushAll();
  openStates().clear();
}

SavedState::SavedState(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

// Replaces data_ only with a valid object. Anything else is moved aside, so that the next save
// does not destroy it.
void SavedState::load() {
  if (!present(path_)) return;  // a first start
  std::string why;
  if (auto v = Json::parseFile(path_, &why, MAX_BYTES)) {
    if (v->is_object()) {
      data_ = std::move(*v);
      return;
    }
    why = "holds " + std::string(v->type_name()) + ", not an object";
  }
  std::string kept = keepAside("bad");
  note("\"" + name_ + "\": " + path_ + " " + why + "; starting empty" +
       (kept.empty() ? " (could not keep it aside, so it is not written over)" : ", kept as " + kept));
}

// Returns the copy's new name. An empty result means either that there was no file or that moving
// it failed; only the failure sets blocked_, which makes flush() refuse to write.
std::string SavedState::keepAside(const std::string& tag) {
  if (!present(path_)) return "";
  // The newest copy is NAME.tag, older ones NAME.tag.1 and NAME.tag.2; the oldest goes. A
  // folder standing at one of those names is passed over, never moved or removed.
  const std::string base = path_ + "." + tag;
  std::vector<std::string> slots;
  for (int i = 0; int(slots.size()) < KEEP && i < KEEP + 8; ++i) {
    std::string name = i == 0 ? base : base + "." + std::to_string(i);
    if (!isFolder(name)) slots.push_back(name);
  }
  if (!slots.empty()) {
    if (present(slots.back())) ::unlink(slots.back().c_str());
    // Goes from the oldest to the newest, so each move lands on a freed name. With three slots: .1
    // moves to .2, then the plain copy to .1.
    for (size_t i = slots.size() - 1; i-- > 0;)
      if (present(slots[i])) std::rename(slots[i].c_str(), slots[i + 1].c_str());
    // rename() would replace a copy still standing there, so the slot is checked once more.
    if (!present(slots[0]) && std::rename(path_.c_str(), slots[0].c_str()) == 0) return slots[0];
  }
  blocked_ = true;
  return "";
}

Value SavedState::get(const std::string& key) const {
  auto it = data_.find(key);
  return it == data_.end() ? Value() : *it;
}

// Like the other typed getters, gives the fallback when the key is missing or holds another type,
// without converting.
bool SavedState::getBool(const std::string& key, bool fallback) const {
  auto it = data_.find(key);
  return it != data_.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

double SavedState::getNumber(const std::string& key, double fallback) const {
  auto it = data_.find(key);
  return it != data_.end() && it->is_number() ? it->get<double>() : fallback;
}

std::string SavedState::getString(const std::string& key, const std::string& fallback) const {
  auto it = data_.find(key);
  return it != data_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

Value SavedState::getArray(const std::string& key, const Value& fallback) const {
  auto it = data_.find(key);
  return it != data_.end() && it->is_array() ? *it : fallback;
}

void SavedState::set(const std::string& key, const Value& value) {
  auto it = data_.find(key);
  // Setting an equal value costs no write.
  if (it != data_.end() && *it == value) return;
  data_[key] = value;
  changed();
}

// Merges fields into the data and saves once however many changed; keys not named in it stay.
void SavedState::update(const Value& fields) {
  if (!fields.is_object()) {
    note("\"" + name_ + "\": update wants an object of fields, got " + fields.type_name());
    return;
  }
  bool any = false;
  for (auto& [k, v] : fields.items()) {
    auto it = data_.find(k);
    if (it != data_.end() && *it == v) continue;
    data_[k] = v;
    any = true;
  }
  if (any) changed();
}

void SavedState::remove(const std::string& key) {
  if (data_.erase(key)) changed();
}

void SavedState::clear() {
  if (data_.empty()) return;
  data_ = Value::object();
  changed();
}

void SavedState::changed() {
  // Set before the write, so a failed flush() leaves it standing.
  pending_ = true;
  flush();
}

bool SavedState::flush() {
  if (blocked_) {
    note("\"" + name_ + "\": the unreadable file could not be kept aside; not written over");
    return false;
  }
  std::error_code ec;
  std::string dir = fs::path(path_).parent_path().string();
  // An error here is not examined; creating the temporary file then fails and is reported below.
  fs::create_directories(dir, ec);
  std::string bytes = data_.dump(1, '\t') + "\n";
  // load() reads with the same cap, so a larger file could not be read back.
  if (bytes.size() > MAX_BYTES) {
    note("\"" + name_ + "\": " + std::to_string(bytes.size()) + " bytes is over the cap; the last saved file stays");
    return false;
  }
  std::string failure;

  // A fresh name, created here and never through a link that stands at it.
  std::string tmp = path_ + ".tmp-XXXXXX";
  // Fills in the X's within tmp itself, so tmp holds the real name from here on. It lies in the
  // target's folder, which keeps the rename within one file system.
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    failure = "cannot create " + tmp + ": " + std::strerror(errno);
  } else {
    ::fchmod(fd, 0644);
    // The bytes must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept now because close() may overwrite errno.
    int err = errno;
    if (::close(fd) != 0 && ok) ok = false, err = errno;
    if (!ok) failure = "cannot write " + tmp + ": " + std::strerror(err);
  }
  if (failure.empty() && beforeRename() && !beforeRename()(tmp)) {
    note("\"" + name_ + "\": write stopped before the rename");
    return false;  // as after a crash: the temporary file stays, the old file is whole
  }
  if (failure.empty() && std::rename(tmp.c_str(), path_.c_str()) != 0)
    failure = "cannot rename " + tmp + " to " + path_ + ": " + std::strerror(errno);
  if (!failure.empty()) {
    if (fd >= 0) ::unlink(tmp.c_str());
    note("\"" + name_ + "\": " + failure + "; the last saved file stays");
    return false;
  }
  syncFolder(dir);
  // Cleared only once the new file is in place; every earlier return leaves it as it was.
  pending_ = false;
  EventLog::instance().record("save", Value{{"name", name_}, {"data", data_}});
  return true;
}

}  // namespace platform
