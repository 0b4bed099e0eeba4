/*
 * Exercises the store that keeps named game states as JSON files, by comparing the object in
 * memory, the bytes on disk and the entries in the event log. The fixture gives each test a fresh
 * temporary folder as saveDir and empties the log, because settings, log and open states are
 * shared by the whole process. Tests change a state and often call closeAll(), so that the next
 * open has to read the file again. Others plant broken, special or leftover files, stop a save
 * before its rename, or kill a child process in mid-save, and then check which content survives.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/EventLog.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/SavedState.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Owns one temporary folder per test. The helpers build paths through fileNameFor(), so a test
// need not know how a name is encoded on disk.
class SavedStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp() overwrites the X's in place, so this has to be a writable array and not a pointer
    // to a literal.
    char tmpl[] = "/tmp/seaside-save-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    Settings::instance().reset();
    ASSERT_TRUE(Settings::instance().set("saveDir", dir));
    EventLog::instance().clear();
  }
  void TearDown() override {
    // The hook goes first: closing flushes pending changes, and that could call a hook whose
    // captured locals died with the test body. The folder goes last, so this flush still has its
    // place to write.
    SavedState::setBeforeRenameHook(nullptr);
    SavedState::closeAll();
    Settings::instance().reset();
    fs::remove_all(dir);
  }
  std::string fileOf(const std::string& name) { return dir + "/" + SavedState::fileNameFor(name); }
  // A file that is missing or cannot be opened reads as an empty string.
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The stream is a temporary, so it is flushed and closed before the call returns and the next
  // open sees all the bytes.
  static void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Parse exceptions are off, so broken content fails the comparison in the test and does not
  // throw.
  Value onDisk(const std::string& name) { return Value::parse(read(fileOf(name)), nullptr, false); }
  static int count(const std::string& kind) {
    int n = 0;
    for (auto& e : EventLog::instance().entries()) n += e.kind == kind;
    return n;
  }
  std::string dir;
};

TEST_F(SavedStateTest, MissingFileStartsEmptyAndEveryChangeIsWrittenAndSurvivesReopen) {
  auto s = SavedState::open("tidemoor_unlock");
  // While a state is open its name leads to the same object, so two users of one name see each
  // other's changes.
  EXPECT_EQ(SavedState::open("tidemoor_unlock"), s);
  EXPECT_TRUE(s->data().empty());
  // Opening alone writes nothing; the file appears with the first change.
  EXPECT_FALSE(fs::exists(fileOf("tidemoor_unlock")));
  EXPECT_EQ(count("trace"), 0);  // a first start is not a fault

  s->set("b", false);
  // Storing false under an absent key counts as a change, and it is on disk as soon as set()
  // returns, with no flush call.
  EXPECT_EQ(onDisk("tidemoor_unlock"), (Value{{"b", false}}));
  s->set("b", false);  // no change, no write
  EXPECT_EQ(count("save"), 1);
  // One update() with two keys is one write, so the total below is 3: the first set(), this update
  // and the set() to true.
  s->update(Value{{"version", "1.1"}, {"rewardGot", Value::array({3, 7})}});
  s->set("b", true);
  EXPECT_EQ(count("save"), 3);
  auto& last = EventLog::instance().entries().back();
  EXPECT_EQ(last.kind, "save");
  EXPECT_EQ(last.fields["name"], "tidemoor_unlock");
  EXPECT_EQ(last.fields["data"]["b"], true);
  EXPECT_FALSE(fs::exists(fileOf("tidemoor_unlock") + ".tmp"));

  SavedState::closeAll();
  auto again = SavedState::open("tidemoor_unlock");
  // s still holds the old object, so its address cannot be reused and the comparison proves that a
  // new one was made.
  EXPECT_NE(again, s);
  EXPECT_TRUE(again->getBool("b"));
  EXPECT_EQ(again->getString("version"), "1.1");
  EXPECT_EQ(again->getArray("rewardGot"), Value::array({3, 7}));

  again->remove("rewardGot");
  again->clear();
  SavedState::closeAll();
  // remove() and clear() reach the disk as well: after the reopen none of the older keys come
  // back.
  EXPECT_TRUE(SavedState::open("tidemoor_unlock")->data().empty());
}

TEST_F(SavedStateTest, UnreadableFilesCountAsEmptyAreKeptAsideAndTraceOnce) {
  struct Case {
    const char* what;
    // A std::string, as the binary case starts with a zero byte, at which a plain C string would
    // end; its length of 4 is given explicitly.
    std::string bytes;
  } cases[] = {
      {"corrupt", "not json at all {"},
      {"truncated", "{\"version\": \"1.1\", \"rewardGot\": [1, 2"},
      {"empty", ""},
      {"array", "[1, 2, 3]"},
      {"number", "42"},
      {"binary", std::string("\x00\xff\xfe{", 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared per case, so the counts below belong to this file alone.
    EventLog::instance().clear();
    std::string name = std::string("state-") + c.what;
    write(fileOf(name), c.bytes);

    auto s = SavedState::open(name);
    EXPECT_TRUE(s->data().empty());
    EXPECT_EQ(read(fileOf(name) + ".bad"), c.bytes);
    EXPECT_EQ(count("trace"), 1);

    // The next change starts a good file; the bad one is not touched again.
    s->set("version", "1.1");
    // Closing drops the object in memory, so the next open proves that the new file parses. A good
    // file adds no second trace.
    SavedState::closeAll();
    EXPECT_EQ(SavedState::open(name)->data(), (Value{{"version", "1.1"}}));
    EXPECT_EQ(read(fileOf(name) + ".bad"), c.bytes);
    EXPECT_EQ(count("trace"), 1);
  }

  // A folder where the file should be cannot be read either.
  fs::create_directories(fileOf("folder") + "/inner");
  EXPECT_TRUE(SavedState::open("folder")->data().empty());
  // The folder is moved whole, contents included, which frees its path for the file saved next.
  EXPECT_TRUE(fs::is_directory(fileOf("folder") + ".bad/inner"));
  SavedState::open("folder")->set("x", 1);
  EXPECT_EQ(onDisk("folder"), (Value{{"x", 1}}));
}

TEST_F(SavedStateTest, TypedReadsGiveTheFallbackForWrongTypes) {
  // The second row holds near misses: text that looks like a boolean or a number, a number where
  // text is wanted, an object in place of a list, and a null.
  write(fileOf("typed"), R"({"flag": true, "n": 2.5, "s": "hi", "list": [1, "a"],
                            "flagText": "true", "nText": "3", "sNum": 5, "listObj": {"x": 1}, "nul": null})");
  auto s = SavedState::open("typed");
  EXPECT_TRUE(s->getBool("flag"));
  EXPECT_EQ(s->getNumber("n"), 2.5);
  EXPECT_EQ(s->getString("s"), "hi");
  // Only the container's type matters; a list mixing numbers and text comes back as it is.
  EXPECT_EQ(s->getArray("list"), Value::parse(R"([1, "a"])"));

  EXPECT_FALSE(s->getBool("flagText", false));
  EXPECT_EQ(s->getNumber("nText", 7), 7);
  EXPECT_EQ(s->getNumber("flag", 7), 7);  // a boolean is not a number
  EXPECT_EQ(s->getString("sNum", "d"), "d");
  EXPECT_EQ(s->getArray("listObj", Value::array({9})), Value::array({9}));
  EXPECT_EQ(s->getBool("nul", true), true);
  EXPECT_EQ(s->getString("missing", "none"), "none");
  // get() gives null for an absent key, just as for a stored null; has() tells the two apart.
  EXPECT_TRUE(s->get("missing").is_null());
  EXPECT_TRUE(s->has("nul"));
}

TEST_F(SavedStateTest, CrashBetweenWriteAndRenameLeavesTheOldFileWhole) {
  auto s = SavedState::open("zuviburg-tambrila");
  s->update(Value{{"version", "1.1"}, {"eggGot", Value::array({1})}});
  std::string before = read(fileOf("zuviburg-tambrila"));

  std::string seenTemp;
  // Returning false stands in for the crash: the new bytes are in the temporary file, but the
  // rename that would publish them never happens.
  SavedState::setBeforeRenameHook([&](const std::string& tmp) {
    seenTemp = tmp;
    return false;
  });
  s->set("eggGot", Value::array({1, 2}));
  EXPECT_TRUE(s->pending());
  EXPECT_EQ(read(fileOf("zuviburg-tambrila")), before);
  // The temporary file was complete and synced when the "crash" came.
  EXPECT_EQ(Value::parse(read(seenTemp))["eggGot"], Value::array({1, 2}));

  // The next run reads the old file, undisturbed by the temporary one left behind (the
  // hook still stops the flush that closing tries, as the crashed run never got to it).
  SavedState::closeAll();
  SavedState::setBeforeRenameHook(nullptr);
  // Without a leftover in the folder the reopen below would prove nothing about ignoring it.
  ASSERT_TRUE(fs::exists(seenTemp));
  auto next = SavedState::open("zuviburg-tambrila");
  // The unsaved {1, 2} is lost; the last completed save, {1}, is what the next run gets.
  EXPECT_EQ(next->getArray("eggGot"), Value::array({1}));
  next->set("eggGot", Value::array({1, 3}));
  EXPECT_EQ(onDisk("zuviburg-tambrila")["eggGot"], Value::array({1, 3}));
}

TEST_F(SavedStateTest, FailedWriteKeepsTheLastGoodFileAndIsRetried) {
  auto s = SavedState::open("medals");
  s->set("a", 1);
  // A folder in the file's place makes the rename fail.
  fs::remove(fileOf("medals"));
  // rename() cannot put a file over a directory, so only the last step of the save fails.
  fs::create_directory(fileOf("medals"));
  EventLog::instance().clear();
  s->set("a", 2);
  EXPECT_TRUE(s->pending());
  EXPECT_EQ(count("trace"), 1);
  // A save entry stands for a completed write only; the failed one gives a trace in its place.
  EXPECT_EQ(count("save"), 0);
  EXPECT_EQ(s->getNumber("a"), 2);  // the run goes on with the new value
  // The temporary file is removed after a failure, so retries do not pile up files in the folder.
  for (auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos);

  fs::remove(fileOf("medals"));
  // With the obstacle gone, the pending value is written without another set().
  SavedState::flushAll();
  EXPECT_FALSE(s->pending());
  EXPECT_EQ(onDisk("medals"), (Value{{"a", 2}}));

  // An unusable folder fails every write, without a crash.
  write(dir + "/plain-file", "x");
  // The path runs through a plain file, so the folder cannot be created even by root, whom a
  // permission bit would not stop.
  ASSERT_TRUE(Settings::instance().set("saveDir", dir + "/plain-file/sub"));
  auto lost = SavedState::open("medals");
  lost->set("a", 3);
  EXPECT_TRUE(lost->pending());
  EXPECT_FALSE(lost->flush());
}

TEST_F(SavedStateTest, SpecialDeepAndOversizeFilesAreKeptAsideWithoutHangingOrReadingThemWhole) {
  ASSERT_EQ(mkfifo(fileOf("fifo").c_str(), 0644), 0);  // opening it for reading would block
  fs::create_symlink("/dev/zero", fileOf("zero"));
  // The brackets balance, so this is valid JSON and only its depth is at issue; a parser that
  // recurses per level could run out of stack.
  write(fileOf("deep"), "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
  {
    // This stream closes at the end of the statement, so its bytes are in the file before the
    // resize adds a long hole of zeros.
    std::ofstream(fileOf("huge")) << "{\"a\": \"";
    fs::resize_file(fileOf("huge"), 100u << 20);  // 100 MB, sparse
  }
  // Valid JSON of MAX_BYTES plus 9 bytes of wrapping, so its size is the only reason to turn it
  // down.
  write(fileOf("justOver"), "{\"a\": \"" + std::string(SavedState::MAX_BYTES, 'x') + "\"}");
  for (const char* name : {"fifo", "zero", "deep", "huge", "justOver"}) {
    SCOPED_TRACE(name);
    EventLog::instance().clear();
    auto s = SavedState::open(name);
    EXPECT_TRUE(s->data().empty());
    EXPECT_EQ(count("trace"), 1);
    // symlink_status() looks at the entry itself; a plain exists() would follow the link and find
    // /dev/zero.
    EXPECT_FALSE(fs::exists(fs::symlink_status(fileOf(name))));
    EXPECT_TRUE(fs::exists(fs::symlink_status(fileOf(name) + ".bad")));
    s->set("medal", 1);
    EXPECT_EQ(onDisk(name), (Value{{"medal", 1}}));
  }
  // The link itself was moved, not what it points at.
  EXPECT_TRUE(fs::is_symlink(fileOf("zero") + ".bad"));
}

TEST_F(SavedStateTest, TemporaryFilesAreCreatedAfreshAndLeftoversGoAtTheNextStart) {
  // What a killed run left, and a link planted where the temporary file used to be.
  write(fileOf("eggs") + ".tmp-Ab12Cd", "{\"half");
  write(fileOf("eggs") + ".tmp", "{\"half");
  // A sibling of the test folder, outside what TearDown() removes, hence the explicit remove at
  // the end.
  std::string outside = dir + "-outside";
  write(outside, "precious");
  fs::create_symlink(outside, fileOf("medals") + ".tmp");
  fs::create_directory(fileOf("other") + ".tmp-folder");
  write(dir + "/notes.txt", "kept");

  SavedState::open("medals")->set("a", 1);
  SavedState::open("eggs")->set("b", 2);
  // Neither saving medals nor clearing away its old temporary link may touch the file behind the
  // link.
  EXPECT_EQ(read(outside), "precious");
  EXPECT_EQ(onDisk("medals"), (Value{{"a", 1}}));
  EXPECT_FALSE(fs::exists(fs::symlink_status(fileOf("medals") + ".tmp")));
  EXPECT_FALSE(fs::exists(fileOf("eggs") + ".tmp-Ab12Cd"));
  EXPECT_FALSE(fs::exists(fileOf("eggs") + ".tmp"));
  EXPECT_TRUE(fs::is_directory(fileOf("other") + ".tmp-folder"));  // folders are never removed
  EXPECT_EQ(read(dir + "/notes.txt"), "kept");
  // A link planted at the file itself is replaced, never written through.
  fs::remove(fileOf("eggs"));
  fs::create_symlink(outside, fileOf("eggs"));
  SavedState::open("eggs")->set("b", 3);
  EXPECT_EQ(read(outside), "precious");
  EXPECT_FALSE(fs::is_symlink(fileOf("eggs")));
  fs::remove(outside);
}

TEST_F(SavedStateTest, KeepingAsideKeepsAFewCopiesAndNeverRemovesAFolder) {
  // This folder occupies one of the numbered places, so the rotation has to step over it.
  fs::create_directories(fileOf("state") + ".bad.2/inside");
  for (int i = 1; i <= 5; ++i) {
    write(fileOf("state"), "broken " + std::to_string(i));
    // Without closing, open() could hand back the state in memory and never look at the newly
    // broken file.
    SavedState::closeAll();
    SavedState::open("state");
  }
  // The newest copy has the plain suffix and older ones move up. After five rounds, 5, 4 and 3
  // remain in .bad, .bad.1 and .bad.3, while 2 and 1 have been dropped.
  EXPECT_EQ(read(fileOf("state") + ".bad"), "broken 5");
  EXPECT_EQ(read(fileOf("state") + ".bad.1"), "broken 4");
  EXPECT_TRUE(fs::is_directory(fileOf("state") + ".bad.2/inside"));  // passed over
  EXPECT_EQ(read(fileOf("state") + ".bad.3"), "broken 3");
  EXPECT_FALSE(fs::exists(fileOf("state") + ".bad.4"));

  // Kept aside on request (another version), the state then starts over.
  auto s = SavedState::open("versioned");
  s->set("version", "0.9");
  std::string kept = s->keepAside("old");
  EXPECT_EQ(kept, fileOf("versioned") + ".old");
  EXPECT_EQ(Value::parse(read(kept)), (Value{{"version", "0.9"}}));
  s->clear();
  s->set("version", "1.1");
  EXPECT_EQ(onDisk("versioned"), (Value{{"version", "1.1"}}));
  // The second copy takes the plain .old name again, and the first, with version 0.9, moves to
  // .old.1.
  EXPECT_EQ(s->keepAside("old"), fileOf("versioned") + ".old");
  EXPECT_EQ(Value::parse(read(kept + ".1")), (Value{{"version", "0.9"}}));
}

TEST_F(SavedStateTest, NamesStayInsideTheFolderAndNeverShareAFile) {
  // Includes spellings that an escape could confuse: if a slash simply became _2F, then a/b and
  // a_2Fb would end up in one file.
  const char* names[] = {"../escape", "/etc/passwd", "a/b", "a_2Fb", "a%2Fb", "..", ".", "", ".hidden",
                         "a b", "\xe4\xb8\xad"};
  std::set<std::string> files;
  for (const char* n : names) {
    std::string f = SavedState::fileNameFor(n);
    EXPECT_EQ(f.find('/'), std::string::npos) << n;
    EXPECT_NE(f[0], '.') << n;
    files.insert(f);
    // Each state stores its own name, so the reads after closeAll() show whether two names shared
    // a file.
    SavedState::open(n)->set("n", n);
  }
  EXPECT_EQ(files.size(), std::size(names));
  // Counts the real folder entries: one file per name, with nothing extra beside them. ssize()
  // matches the signed result of distance().
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), std::ssize(names));
  SavedState::closeAll();
  for (const char* n : names) EXPECT_EQ(SavedState::open(n)->getString("n"), n);

  std::string longName(1000, 'x');
  // 255 bytes is the usual Linux limit for one file name, so a long name must be shortened. Plain
  // cutting would not do, as the next check has two names that differ only at the end.
  EXPECT_LE(SavedState::fileNameFor(longName).size(), 255u);
  EXPECT_NE(SavedState::fileNameFor(longName), SavedState::fileNameFor(longName + "y"));
}

TEST_F(SavedStateTest, DefaultFolderFollowsXdgThenHome) {
  ASSERT_TRUE(Settings::instance().set("saveDir", ""));
  // Copied into a string before setenv() runs, since the pointer from getenv() may not survive a
  // change of the environment.
  std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_DATA_HOME", "/data/x", 1);
  EXPECT_EQ(SavedState::folder(), "/data/x/seaside");
  setenv("XDG_DATA_HOME", "relative", 1);  // the XDG rules ignore relative paths
  setenv("HOME", "/home/kid", 1);
  EXPECT_EQ(SavedState::folder(), "/home/kid/.local/share/seaside");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(SavedState::folder(), "/home/kid/.local/share/seaside");
  setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace

TEST_F(SavedStateTest, KilledWhileSavingLeavesTheOldOrTheNewFileAndTheNextStartCleansUp) {
  const std::string path = fileOf("killed");
  for (int round = 0; round < 40; ++round) {
    // The parent does not open this name until the loop is over, so each child starts without an
    // inherited state and reads what the previous one left.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto s = SavedState::open("killed");
      // i differs each time, so no set() is skipped as unchanged, and the padding varies from 4096
      // to 7095 bytes. The loop has no end, which keeps the child from returning into the test
      // runner.
      for (int i = 0;; ++i) s->set("n", Value{{"i", i}, {"pad", std::string(size_t(4096 + i % 3000), 'x')}});
    }
    ::usleep(useconds_t(1000 + (round * 7919) % 9000));
    ::kill(child, SIGKILL);
    // Waiting makes sure the child has stopped touching the folder before the file is inspected.
    // The sleep above spreads the kills over 1000 to 9999 microseconds: round 1 gives 1000 + 7919
    // = 8919, round 2 gives 1000 + 15838 % 9000 = 7838.
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!fs::exists(path)) continue;  // killed before its first save
    std::string error;
    // A half-written file would fail to parse here. Which save it came from does not matter.
    auto v = Json::parseFile(path, &error, SavedState::MAX_BYTES);
    ASSERT_TRUE(v) << "round " << round << ": " << error;
    EXPECT_TRUE((*v)["n"].is_object()) << round;
  }
  SavedState::open("killed");
  for (auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}
