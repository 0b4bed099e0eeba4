#pragma once
// The art: JSON files of symbols by qualified name (frames, labels, children with frame spans,
// frame actions; "base" and "params" for templates). Files are parsed once; a symbol's frame
// tables are built the first time it is asked for. Broken files and symbols are traced and
// skipped. The format is described in docs/art.md.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace platform {

class Symbol;

class SymbolLibrary {
 public:
  static SymbolLibrary& instance();
  // The longest text a parameter substitution may make.
  static constexpr size_t MAX_PARAM_TEXT = 64 * 1024;

  // Loads every *.json file of a folder (in name order); returns the number of files loaded.
  int loadDirectory(const std::string& dir);
  // One file; bitmaps are found relative to its folder. False (with a trace) when unreadable.
  bool loadFile(const std::string& path);
  // A JSON text standing for a file named `fileName` (for errors) in folder `baseDir`.
  bool loadString(const std::string& json, const std::string& fileName = "<string>",
                  const std::string& baseDir = ".");
  // A library text fetched from the web: its pictures come only from `pictureDir`, the folder
  // that holds what the download brought (empty: none). A picture name that is absolute or
  // climbs with ".." is refused with a trace, and the text cannot set a child's folder itself.
  bool loadDownloaded(const std::string& json, const std::string& address, const std::string& pictureDir = "");
  // The stand-in art of the repository (assets/library).
  static std::string defaultDirectory();

  // Whether a symbol of that name was loaded (it may still fail to build).
  bool has(const std::string& name) const;
  // The built symbol, or null (with a trace, once) when missing or broken.
  std::shared_ptr<const Symbol> symbol(const std::string& name);
  std::vector<std::string> names() const;
  size_t size() const { return raw_.size(); }
  // Forgets everything (tests).
  void clear();

 private:
  struct Raw {
    Value body;
    std::string file;
    std::string dir;
    bool downloaded = false;
  };
  bool load(const std::string& json, const std::string& fileName, const std::string& baseDir, bool downloaded);
  std::shared_ptr<const Symbol> build(const std::string& name);
  friend class SymbolBuilder;
  std::map<std::string, Raw, std::less<>> raw_;
  std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> built_;
  std::map<std::string, bool, std::less<>> failed_;
};

}  // namespace platform
