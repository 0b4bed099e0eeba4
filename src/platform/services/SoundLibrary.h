#pragma once
// The library sounds by id, from the recipe files of assets/sounds/ (see docs in
// assets/sounds/README.md). A file holds {"templates": {...}, "sounds": {...}}:
//   "FX_CLICK": {"base": "click", "freq": 1400}   a template (or another sound) and changes
//   "FX_DOOR": "knock"                            just a template
//   "FX_DIG": {}                                  a recipe made up from the id's hash
//   "FX_ANIMAL_{1..13}": {"base": "animal"}       a family of ids
// A recipe with "hashPitch": [lo, hi] has its pitch scaled by a factor in that range picked
// from the id, so the members of a family sound apart.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace platform {

class SoundLibrary {
 public:
  // Loads every *.json of a folder in name order (later files replace ids of earlier ones);
  // false when the folder holds none that could be read.
  bool loadDirectory(const std::string& dir);
  // Loads one file's text; `source` names it in traces.
  bool loadText(const std::string& text, const std::string& source);
  void clear();
  // The setting "soundDir", else the program's own sounds (platform/core/ProgramPaths.h).
  static std::string defaultDirectory();

  bool has(const std::string& id) const { return sounds_.count(id) > 0; }
  // The nominal length of one play in milliseconds; 0 for an unknown id.
  double lengthMs(const std::string& id) const;
  // The resolved recipe (templates applied); null for an unknown id.
  Value recipe(const std::string& id) const;
  // Mono samples at `rate`, made on first ask and kept; null for an unknown id.
  std::shared_ptr<const std::vector<float>> samples(const std::string& id, int rate);
  std::vector<std::string> ids() const;

  // The recipe an id gets when it is listed without detail.
  static Value recipeFromHash(const std::string& id);

 private:
  struct Entry {
    Value recipe;
    double lengthMs = 0;
  };
  struct Written {
    Value spec;
    std::string source;
  };
  bool parse(const std::string& text, const std::string& source);
  void rebuild();
  Value resolve(const Value& spec, const std::string& id, int depth, std::string& error) const;
  std::map<std::string, Written> templates_;
  std::map<std::string, Written> written_;  // sounds as their files give them
  std::map<std::string, Entry> sounds_;
  std::map<std::pair<std::string, int>, std::shared_ptr<const std::vector<float>>> pcm_;
};

}  // namespace platform
